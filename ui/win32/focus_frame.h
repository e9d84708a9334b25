// A label that takes the focus (a link) shows it with a dotted frame.
#pragma once

#include <windows.h>

namespace tavrin::win32 {

// From now on, while the label has the focus, every other pixel along its edge is drawn in its
// text colour, over what the static control has drawn.
void frameWhileFocused(HWND label);

} // namespace tavrin::win32
