/*
 * Converts twips to pixels, and sizes a window by its client area instead of its outer frame. The
 * conversions keep no state; placeClientArea takes pixels, so its caller converts first, at the
 * same DPI.
 */
#include "pixel_layout.h"

namespace tavrin::win32 {

RECT pixelRect(TwipsRect rect, int dpi) {
    const LONG left = pixelsFromTwips(rect.left, dpi);
    const LONG top = pixelsFromTwips(rect.top, dpi);
    // The far edges are the rounded corner plus the rounded size, so equal widths in twips stay
    // equal in pixels wherever they start.
    return {left, top, left + pixelsFromTwips(rect.width, dpi),
            top + pixelsFromTwips(rect.height, dpi)};
}

SIZE pixelSize(TwipsSize size, int dpi) {
    return {pixelsFromTwips(size.width, dpi), pixelsFromTwips(size.height, dpi)};
}

POINT pixelPoint(TwipsPoint point, int dpi) {
    return {pixelsFromTwips(point.left, dpi), pixelsFromTwips(point.top, dpi)};
}

void placeClientArea(HWND window, const POINT* clientTopLeft, SIZE client, int dpi) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectExForDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi));
    for (int attempt = 0; attempt < 2; ++attempt) {
        RECT now{};
        GetWindowRect(window, &now);
        // The frame is relative to the client's corner: with a left border of 8, frame.left is -8
        // and a client at 100 puts the window at 92.
        const POINT topLeft =
            clientTopLeft ? POINT{clientTopLeft->x + frame.left, clientTopLeft->y + frame.top}
                          : POINT{now.left, now.top};
        SetWindowPos(window, nullptr, topLeft.x, topLeft.y, frame.right - frame.left,
                     frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
        RECT got{};
        GetClientRect(window, &got);
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        RECT placed{};
        GetWindowRect(window, &placed);
        // What the frame really takes on each side.
        const RECT real{placed.left - origin.x, placed.top - origin.y,
                        placed.right - origin.x - got.right + client.cx,
                        placed.bottom - origin.y - got.bottom + client.cy};
        const bool right =
            got.right == client.cx && got.bottom == client.cy &&
            (!clientTopLeft || (origin.x == clientTopLeft->x && origin.y == clientTopLeft->y));
        if (right)
            return;
        // The border measured is kept around the size wanted: if 400 was wanted, 390 came out and
        // the window ends 398 right of the client's corner, right becomes 398 - 390 + 400 = 408.
        frame = real;
    }
}

SIZE pictureSize(SIZE ownSize, int dpi) {
    if (dpi <= standardDpi)
        return ownSize;
    return {MulDiv(ownSize.cx, dpi, standardDpi), MulDiv(ownSize.cy, dpi, standardDpi)};
}

} // namespace tavrin::win32
