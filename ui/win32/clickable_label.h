// Labels that report whole clicks and pointer moves to their window (the convert label, the
// links). A plain static control reports a click already on the press.
#pragma once

#include <windows.h>

namespace tavrin::win32 {

// Sent to the label's window when the pointer moves over the label: wParam is the label's ID.
inline constexpr UINT labelMouseMoved = WM_APP + 1;

enum class LabelCursor { Arrow, Hand };

// A left press and release over the label sends WM_COMMAND with STN_CLICKED. The second and
// third press of a double or triple click count as none. Each pointer move sends
// labelMouseMoved. With the focus, Enter and Space click once, however long they are held.
void makeClickable(HWND label, LabelCursor cursor = LabelCursor::Arrow);

} // namespace tavrin::win32
