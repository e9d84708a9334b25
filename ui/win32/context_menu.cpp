#include "context_menu.h"

#include <windowsx.h>

namespace tavrin::win32 {

std::optional<std::size_t> chooseFromMenu(HWND owner, POINT at,
                                          const std::vector<MenuChoice>& choices) {
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return std::nullopt;
    // The IDs count from 1: TrackPopupMenuEx gives 0 for no choice.
    UINT_PTR id = 0;
    for (const MenuChoice& choice : choices)
        AppendMenuW(menu, MF_STRING | (choice.enabled ? MF_ENABLED : MF_GRAYED), ++id,
                    choice.text.c_str());
    const UINT alignment = GetSystemMetrics(SM_MENUDROPALIGNMENT) ? TPM_RIGHTALIGN : TPM_LEFTALIGN;
    const BOOL chosen =
        TrackPopupMenuEx(menu, alignment | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, at.x,
                         at.y, owner, nullptr);
    DestroyMenu(menu);
    if (chosen <= 0)
        return std::nullopt;
    return static_cast<std::size_t>(chosen - 1);
}

const ControlDescription* controlAt(HWND window, const WindowDescription& description,
                                    LPARAM place) {
    // From the keyboard (Shift+F10, the menu key) the place is -1, -1: the focused control's
    // menu, which a control without the focus does not have.
    if (GET_X_LPARAM(place) == -1 && GET_Y_LPARAM(place) == -1)
        return nullptr;
    POINT at{GET_X_LPARAM(place), GET_Y_LPARAM(place)};
    ScreenToClient(window, &at);
    // A disabled control counts: its clicks come to the window.
    HWND child = ChildWindowFromPointEx(window, at, CWP_SKIPINVISIBLE);
    if (!child || child == window)
        return nullptr;
    const int id = GetDlgCtrlID(child);
    for (const ControlDescription& control : description.controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

} // namespace tavrin::win32
