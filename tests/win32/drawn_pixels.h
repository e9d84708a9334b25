// Pixels drawn into a bitmap of their own and read back one by one, for the tests that judge a
// look by what the screen, or a control drawing itself, really shows.
#pragma once

#include "contrast.h"

#include <windows.h>

#include <cstddef>
#include <vector>

namespace tavrin::win32 {

struct DrawnPixels {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels; // row by row
    COLORREF at(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
};

// What `draw(dc, screen)` puts into a width × height bitmap made for the screen.
template <typename Draw> DrawnPixels drawnPixels(int width, int height, Draw draw) {
    DrawnPixels drawn{width, height, {}};
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    draw(dc, screen);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            drawn.pixels.push_back(GetPixel(dc, x, y));
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return drawn;
}

// The place on the screen, as it shows now.
inline DrawnPixels screenPixels(RECT place) {
    const int width = place.right - place.left, height = place.bottom - place.top;
    return drawnPixels(width, height, [&](HDC dc, HDC screen) {
        BitBlt(dc, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
    });
}

inline double contrast(COLORREF a, COLORREF b) {
    return contrastRatio({GetRValue(a), GetGValue(a), GetBValue(a)},
                         {GetRValue(b), GetGValue(b), GetBValue(b)});
}

// The columns that hold ink, in pixels drawn on a light background: those with a pixel darker
// than mid grey.
inline std::vector<bool> inkedColumns(const DrawnPixels& drawn) {
    std::vector<bool> inked(std::size_t(drawn.width), false);
    for (int x = 0; x < drawn.width; ++x)
        for (int y = 0; y < drawn.height; ++y) {
            const COLORREF c = drawn.at(x, y);
            if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128)
                inked[std::size_t(x)] = true;
        }
    return inked;
}

} // namespace tavrin::win32
