// Which top-level windows are the program's own: those of the classes registerWindowClass
// registered.
#pragma once

#include <windows.h>

namespace tavrin::win32 {

void recordProgramWindowClass(ATOM windowClass);

// Whether the window is of one of the recorded classes (not a message box's, say, or another
// program's).
bool isProgramWindow(HWND window);

} // namespace tavrin::win32
