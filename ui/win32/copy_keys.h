// Ctrl+C (and Ctrl+Insert, the edit control's other copy keys) offered to the program's window
// before the focused control gets them: the window answers copyKeyPressed with TRUE where it
// copies something of its own, and the keys then go no further; FALSE (also the answer of a
// window that does not know the message) lets the control copy its selection as it does.
#pragma once

#include <windows.h>

namespace tavrin::win32 {

inline constexpr UINT copyKeyPressed = WM_APP + 3;

// Whether the message is the press of the copy keys, with neither Shift nor Alt held.
inline bool isCopyKey(const MSG& message) {
    const WPARAM key = message.wParam;
    return message.message == WM_KEYDOWN && (key == WPARAM('C') || key == WPARAM(VK_INSERT)) &&
           GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_MENU) >= 0;
}

} // namespace tavrin::win32
