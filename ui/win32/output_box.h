// The output box: a disabled edit control, so that the user can neither change, select nor
// focus its text. A disabled edit control draws its text grey, too faint to read well; this
// one draws it in the window text colour, from its first character.
#pragma once

#include <windows.h>

namespace tavrin::win32 {

void makeReadableWhenDisabled(HWND edit);

// The colours it draws in.
COLORREF outputTextColour();
COLORREF outputBackgroundColour();

} // namespace tavrin::win32
