// Labels that keep their font themselves and draw their text as the static control would: the
// static control of common controls 6 keeps the font in memory of its own, which Wine's never
// frees again (about 48 bytes a label, lost with every About window and every message box).
#pragma once

#include <windows.h>

namespace tavrin::win32 {

// From now on the label answers WM_SETFONT and WM_GETFONT itself, without handing the font to
// the static control, and draws its text in that font, with the colours and the background its
// window gives it for WM_CTLCOLORSTATIC, and framed with dots in its text colour while it has
// the focus. A label of a style that shows no text is left as it is.
void makeSelfDrawn(HWND label);

} // namespace tavrin::win32
