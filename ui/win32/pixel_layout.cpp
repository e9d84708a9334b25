#include "pixel_layout.h"

namespace tavrin::win32 {

RECT pixelRect(TwipsRect rect, int dpi) {
    const LONG left = pixelsFromTwips(rect.left, dpi);
    const LONG top = pixelsFromTwips(rect.top, dpi);
    return {left, top, left + pixelsFromTwips(rect.width, dpi),
            top + pixelsFromTwips(rect.height, dpi)};
}

SIZE pixelSize(TwipsSize size, int dpi) {
    return {pixelsFromTwips(size.width, dpi), pixelsFromTwips(size.height, dpi)};
}

POINT pixelPoint(TwipsPoint point, int dpi) {
    return {pixelsFromTwips(point.left, dpi), pixelsFromTwips(point.top, dpi)};
}

SIZE windowSizeForClient(SIZE client, DWORD style, DWORD exStyle, int dpi) {
    RECT rect{0, 0, client.cx, client.cy};
    AdjustWindowRectExForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi));
    return {rect.right - rect.left, rect.bottom - rect.top};
}

SIZE pictureSize(SIZE ownSize, int dpi) {
    if (dpi <= standardDpi)
        return ownSize;
    return {MulDiv(ownSize.cx, dpi, standardDpi), MulDiv(ownSize.cy, dpi, standardDpi)};
}

} // namespace tavrin::win32
