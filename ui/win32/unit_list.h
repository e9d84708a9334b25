// A unit list: a drop-down combo box of the catalogue's units with an edit field, and its
// selection, the ListIndex. A drop-down combo box keeps no selection for a typed text, even
// one that is exactly an entry's, and selecting nothing would empty its edit field; so the
// selection is kept here, in step with what the user types and picks.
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

    // CBN_EDITCHANGE: the selection follows the text: the unit that the whole text names,
    // capitals and surrounding spaces aside (unitNamed), or none. A character typed at the
    // end of the text completes it to the first unit it begins, with the completed part
    // selected, so that typing on replaces it; Backspace, Delete and cutting complete nothing.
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
    // The edit field's length and how much of it was selected when the message that may edit
    // it came: an edit that leaves the text longer than what stayed of it typed something.
    std::size_t lengthBefore = 0;
    std::size_t selectedBefore = 0;
    bool settingText = false;
};

} // namespace tavrin::win32
