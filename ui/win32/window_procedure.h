// The program's window classes, whose procedure passes every message to the window's C++
// object; their icons; and checking a window's class.
#pragma once

#include "program_windows.h"

#include <windows.h>

#include <cwchar>

namespace tavrin::win32 {

// Window::handleMessage(message, wParam, lParam) gets every message from WM_NCCREATE on, with
// Window::hwnd set. After WM_NCDESTROY it gets none and hwnd is null.
template <typename Window>
LRESULT CALLBACK windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        window = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        window->hwnd = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    }
    if (!window)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    const LRESULT result = window->handleMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        window->hwnd = nullptr;
    }
    return result;
}

// One of the program's icon resources at the size, in pixels square; the caller destroys it.
inline HICON loadIcon(const wchar_t* resource, int size) {
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), resource, IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

// Registers the class once, with the named icon at the system's icon sizes, and records it as
// the program's (the message loop gives such windows Tab keys). Later calls return its name.
template <typename Window>
const wchar_t* registerWindowClass(const wchar_t* name, const wchar_t* iconResource = nullptr) {
    static const bool registered = [&] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = windowProcedure<Window>;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        if (iconResource) {
            windowClass.hIcon = loadIcon(iconResource, GetSystemMetrics(SM_CXICON));
            windowClass.hIconSm = loadIcon(iconResource, GetSystemMetrics(SM_CXSMICON));
        }
        windowClass.lpszClassName = name;
        const ATOM atom = RegisterClassExW(&windowClass);
        recordProgramWindowClass(atom);
        return atom != 0;
    }();
    (void)registered;
    return name;
}

// Whether the window is of the class; Windows compares class names without regard to case.
inline bool hasWindowClass(HWND window, const wchar_t* name) {
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    return _wcsicmp(className, name) == 0;
}

} // namespace tavrin::win32
