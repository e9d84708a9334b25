// A unit list: a drop-down combo box of the units and its selection (ListIndex). The combo box
// keeps no selection for typed text, so the selection is kept here, following what the user
// types and picks.
#pragma once

#include "unit_catalogue.h"

#include <windows.h>

#include <cstddef>
#include <optional>

namespace tavrin::win32 {

// A combo box's edit field; null where it has none.
HWND editFieldOf(HWND comboBox);

class UnitList {
public:
    UnitList() = default;
    // The edit field's subclass, which sees its messages (see lengthBefore), holds the list's
    // address: it is neither copied nor moved.
    UnitList(const UnitList&) = delete;
    UnitList& operator=(const UnitList&) = delete;

    // The combo box this list keeps the selection of, once it is made.
    void attach(HWND combo);
    // Its edit field, once attached; null where it has none.
    HWND editField() const { return edit; }

    UnitIndex listIndex() const { return index; }
    // Shows the unit's text in the edit field.
    void setListIndex(UnitIndex unit);

    // CBN_EDITCHANGE: selects the unit the text names (unitNamed), or none. A character typed
    // at the end completes the text to the first unit it begins; the added part is selected,
    // so typing on replaces it. Backspace, Delete and cutting complete nothing.
    void onEditChange();
    // CBN_SELCHANGE: an entry picked from the list.
    void onSelChange();
    // CBN_KILLFOCUS: a text that names a unit shows as the list writes it.
    void onKillFocus();

private:
    // The edit field's subclass (subclass.h).
    static std::optional<LRESULT> editMessage(HWND edit, UINT message, WPARAM, LPARAM,
                                              DWORD_PTR list);
    void showText(const wchar_t* text);

    HWND combo = nullptr;
    HWND edit = nullptr;
    UnitIndex index = noUnit;
    // The field's length and selected length before a message that may edit it: afterwards,
    // a text longer than what was kept means something was typed.
    std::size_t lengthBefore = 0;
    std::size_t selectedBefore = 0;
    bool settingText = false;
};

} // namespace tavrin::win32
