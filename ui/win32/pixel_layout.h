// Twips to the pixels of a window's DPI: every place and size of both windows goes through here,
// at window creation and again whenever the window moves to a screen of another DPI.
#pragma once

#include "twips.h"

#include <windows.h>

namespace tavrin::win32 {

// Left, top, width and height each rounded on their own, as the Qt windows do.
RECT pixelRect(TwipsRect rect, int dpi);
SIZE pixelSize(TwipsSize size, int dpi);
POINT pixelPoint(TwipsPoint point, int dpi);

// The size of a window of these styles whose client area has the given size, at the DPI.
SIZE windowSizeForClient(SIZE client, DWORD style, DWORD exStyle, int dpi);

// A picture's size in pixels at the DPI: its own size up to 96 dots per inch, scaled above.
SIZE pictureSize(SIZE ownSize, int dpi);

} // namespace tavrin::win32
