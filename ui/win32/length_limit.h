// Keeps an edit field's text within longestInput characters: a paste, a key, an input
// method's text or a text set whole that would make it longer is refused whole, and the field
// keeps its text. Of a paste, the field takes the first line (pastedLine).
#pragma once

#include <windows.h>

namespace tavrin::win32 {

// Posted to the field's top-level window for each refused edit, lParam the field: the window
// tells the user once the field's message is handled (a message box run from within the
// field's own handling would run in the middle of it).
inline constexpr UINT inputRefused = WM_APP + 2;

// Puts the limit on the edit field (a text box's, or a combo box's edit field), for as long as
// it lives.
void limitLength(HWND edit);

} // namespace tavrin::win32
