// A window's frame as Windows' window styles say it.
#pragma once

#include "form_description.h"

#include <windows.h>

namespace tavrin::win32 {

// A captioned window has a title bar with a close button only, and a thin frame that does not
// size it. No window paints over its controls (WS_CLIPCHILDREN): they draw themselves.
constexpr DWORD windowStyle(const WindowFrame& frame) {
    const DWORD border =
        frame.border == WindowBorder::Caption ? WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU : WS_POPUP;
    return border | WS_CLIPCHILDREN;
}

// A tool window has no task-bar button.
constexpr DWORD windowExStyle(const WindowFrame& frame) {
    return frame.toolWindow || !frame.inTaskBar ? WS_EX_TOOLWINDOW : 0;
}

} // namespace tavrin::win32
