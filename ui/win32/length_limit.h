// Keeps an edit field within longestInput characters: an edit that would make it longer is
// refused whole. A paste takes only the first line (pastedLine).
#pragma once

#include <windows.h>

namespace tavrin::win32 {

// Posted to the field's top-level window for each refused edit, lParam the field. Posted, so
// that the message box does not open in the middle of the field's own handling.
inline constexpr UINT inputRefused = WM_APP + 2;

// Puts the limit on the edit field (a text box's or a combo box's).
void limitLength(HWND edit);

} // namespace tavrin::win32
