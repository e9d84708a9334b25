// The output box's font, fitted to its text each time the program writes one: the font the
// window gives it where the text fits in that, else smaller and then narrower as output_font.h
// chooses. The edit control draws in the font it is given (WM_SETFONT).
#pragma once

#include <windows.h>

namespace tavrin::win32 {

// Fits the edit control's font to every text it is given from now on; the font it is given is
// where each fit starts.
void fitFontToText(HWND edit);

} // namespace tavrin::win32
