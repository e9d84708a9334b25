// Labels whose one line of text is centred both ways, drawn by the label itself: the static
// control centres its text by the widths the font reports, but Wine draws some sizes of its
// fonts (those it has as bitmaps) narrower than it reports them, which leaves the text off to the
// left. Here the text is drawn at the very advances measured, its ink centred.
#pragma once

#include <windows.h>

namespace tavrin::win32 {

// From now on the label draws itself, with the colours and the background its window gives it
// for WM_CTLCOLORSTATIC, as a static control does. It is a self-drawn label already
// (makeSelfDrawn): that keeps its font and has it drawn again where the static control would
// draw at once (a new text, enabled or disabled, new system colours).
void makeCentred(HWND label);

} // namespace tavrin::win32
