// A unit list: a drop-down combo box of the fourteen units with an edit field, and its
// selection, the ListIndex. A drop-down combo box keeps no selection for a typed text, even
// one that is exactly an entry's, and selecting nothing would empty its edit field; so the
// selection is kept here, in step with what the user types and picks.
#pragma once

#include "unit_catalogue.h"

#include <windows.h>

#include <string_view>

namespace tavrin::win32 {

class UnitList {
public:
    UnitList() = default;
    explicit UnitList(HWND combo) : combo(combo) {}

    UnitIndex listIndex() const { return index; }
    // Shows the unit's text in the edit field.
    void setListIndex(UnitIndex unit);

    // CBN_EDITCHANGE: the typed text selects the unit whose text it is exactly, capitals
    // included, and any other text no unit. The text itself is left as typed.
    void onEditChange();
    // CBN_SELCHANGE: an entry picked from the list.
    void onSelChange();

private:
    HWND combo = nullptr;
    UnitIndex index = noUnit;
};

// The unit whose list text is exactly this one, or noUnit.
UnitIndex unitWithText(std::wstring_view text);

} // namespace tavrin::win32
