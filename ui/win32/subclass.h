// What a control does beyond what its window class does, put before the class's window procedure
// for as long as the control lives (comctl32's subclasses): each taken off again as its control
// goes, as comctl32 asks, and each as one function of the messages it answers. Also what the
// controls that paint themselves share.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>

namespace tavrin::win32 {

// The answer to a message the subclass handles, none for one the control handles as before (and
// the subclasses put on before this one). `data` is the subclass's own, as put on. It is called
// with WM_NCDESTROY too, to let go of what it holds; the control answers that one itself.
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

// Puts the handler on the control, with its data; false where it could not be put on. Put on
// again, it keeps its place and takes the new data.
template <SubclassHandler handler> bool addSubclass(HWND control, DWORD_PTR data = 0) {
    return SetWindowSubclass(control, subclass_detail::procedure<handler>, 0, data) != FALSE;
}

// Takes the handler off the control before the control goes.
template <SubclassHandler handler> void removeSubclass(HWND control) {
    RemoveWindowSubclass(control, subclass_detail::procedure<handler>, 0);
}

// For a control that paints itself: WM_PAINT and WM_PRINTCLIENT answered by paint(dc); none
// for other messages.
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

// The message as the control answers it, and then the control drawn again by the subclass: the
// control draws itself at once on some messages (WM_SETTEXT, WM_ENABLE), its own way.
inline LRESULT redrawnAfter(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT answer = DefSubclassProc(control, message, wParam, lParam);
    InvalidateRect(control, nullptr, FALSE);
    return answer;
}

} // namespace tavrin::win32
