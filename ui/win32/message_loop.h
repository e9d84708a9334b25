// The program's event loop, and the one step of it that tests take too.
#pragma once

#include <windows.h>

namespace tavrin::win32 {

// Hands the message to the dialog manager of its top-level window when that is one of the
// program's windows, so that Tab and Shift+Tab move through the controls and Enter and Escape
// come as IDOK and IDCANCEL, and else to the window itself. A held Enter's repeats go nowhere.
// The copy keys go to the window first (copy_keys.h).
void dispatch(MSG& message);

// Every message waiting now, dispatched; false when WM_QUIT was among them.
bool dispatchWaitingMessages();

// Until WM_QUIT; gives its exit code.
int runMessageLoop();

} // namespace tavrin::win32
