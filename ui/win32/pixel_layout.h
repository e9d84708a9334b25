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

// Gives the window a client area of the size, its top-left corner at `clientTopLeft` (screen
// coordinates) if given. After a real DPI change the first move fits; the check after it
// corrects a frame still drawn at another DPI (when a test sends WM_DPICHANGED itself).
void placeClientArea(HWND window, const POINT* clientTopLeft, SIZE client, int dpi);

// A picture's size in pixels at the DPI: its own size up to 96 dots per inch, scaled above.
SIZE pictureSize(SIZE ownSize, int dpi);

} // namespace tavrin::win32
