// Extra behaviour for a control, as a comctl32 subclass written as one function. Each subclass
// is removed when its control is destroyed, as comctl32 asks.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>

namespace tavrin::win32 {

// Returns the answer to a message it handles, or none to pass the message on. `data` is what
// addSubclass was given. It also sees WM_NCDESTROY, to free what it holds.
using SubclassHandler = std::optional<LRESULT> (*)(HWND control, UINT message, WPARAM wParam,
                                                   LPARAM lParam, DWORD_PTR data);

namespace subclass_detail {

template <SubclassHandler handler>
LRESULT CALLBACK procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                           DWORD_PTR data) {
    if (message == WM_NCDESTROY) {
        handler(control, message, wParam, lParam, data);
        RemoveWindowSubclass(control, procedure<handler>, id);
    } else if (const std::optional<LRESULT> answer =
                   handler(control, message, wParam, lParam, data)) {
        return *answer;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

} // namespace subclass_detail

// Adds the handler to the control; false if that failed. Added again, it only takes the new
// data.
template <SubclassHandler handler> bool addSubclass(HWND control, DWORD_PTR data = 0) {
    return SetWindowSubclass(control, subclass_detail::procedure<handler>, 0, data) != FALSE;
}

// Removes the handler before the control is destroyed.
template <SubclassHandler handler> void removeSubclass(HWND control) {
    RemoveWindowSubclass(control, subclass_detail::procedure<handler>, 0);
}

// For a control that paints itself: answers WM_PAINT and WM_PRINTCLIENT with paint(dc).
template <typename Paint>
std::optional<LRESULT> paintedBy(const Paint& paint, HWND control, UINT message, WPARAM wParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(control, &ps);
        paint(dc);
        EndPaint(control, &ps);
        return 0;
    }
    if (message == WM_PRINTCLIENT) {
        paint(reinterpret_cast<HDC>(wParam));
        return 0;
    }
    return std::nullopt;
}

// Lets the control handle the message, then repaints it: on some messages (WM_SETTEXT,
// WM_ENABLE) the control draws itself at once, its own way.
inline LRESULT redrawnAfter(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT answer = DefSubclassProc(control, message, wParam, lParam);
    InvalidateRect(control, nullptr, FALSE);
    return answer;
}

} // namespace tavrin::win32
