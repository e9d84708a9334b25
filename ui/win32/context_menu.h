// The context menus of a window's controls, from its menu entry rows. Windows gives a disabled
// control no mouse input: a right click on one goes to its window, whose default procedure
// answers it with WM_CONTEXTMENU at the click's place, as it does for a control without a menu
// of its own. The window opens the menu of the control there.
#pragma once

#include "form_description.h"
#include "menu_entries.h"
#include "wide_text.h"

#include <windows.h>

#include <windowsx.h>

#include <optional>
#include <ranges>
#include <string>
#include <vector>

namespace tavrin::win32 {

struct MenuChoice {
    std::wstring text;
    bool enabled; // else greyed
};

// The menu shown at the point on the screen, owned by the window, until the user chooses an
// entry or closes it: the entry chosen, none for none.
std::optional<std::size_t> chooseFromMenu(HWND owner, POINT at,
                                          const std::vector<MenuChoice>& choices);

// The row of the window's control at WM_CONTEXTMENU's place; null where the menu was asked for
// with the keyboard, or the place has no control.
const ControlDescription* controlAt(HWND window, const WindowDescription& description,
                                    LPARAM place);

// Answers WM_CONTEXTMENU with the menu of the control at its place, where the rows give it one:
// `run` gets the row chosen, `available` tells whether a row is offered or greyed. False where
// the control has no menu of the rows: the window's default procedure answers then.
template <typename Entries, typename Run, typename Available>
bool openContextMenu(HWND window, const WindowDescription& description, LPARAM place,
                     const Entries& rows, Run run, Available available) {
    const ControlDescription* control = controlAt(window, description, place);
    if (!control || !hasMenuEntries(rows, control->name))
        return false;
    std::vector<const std::ranges::range_value_t<Entries>*> offered;
    std::vector<MenuChoice> choices;
    for (const auto& row : rows)
        if (row.control == control->name) {
            offered.push_back(&row);
            choices.push_back({wideFromUtf8(shownEntryText(row)), available(row)});
        }
    const POINT at{GET_X_LPARAM(place), GET_Y_LPARAM(place)};
    if (const std::optional<std::size_t> chosen = chooseFromMenu(window, at, choices))
        run(*offered[*chosen]);
    return true;
}

} // namespace tavrin::win32
