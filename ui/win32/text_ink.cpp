/*
 * Copies a rectangle of a DC into a bitmap whose pixels the program can reach directly, and uses
 * such a copy to find which columns a drawn text inks. inkColumns paints the copy one colour, lets
 * the caller draw over it and counts each pixel that differs as ink. Callers must check made()
 * before touching pixels, since at(), set() and fill() go straight through a pointer that stays
 * null on failure.
 */
#include "text_ink.h"

#include <algorithm>
#include <cstddef>

namespace tavrin::win32 {

PixelCopy::PixelCopy(HDC dc, RECT copied) : area(copied) {
    if (width() <= 0 || height() <= 0)
        return;
    BITMAPINFO info{};
    // The negative height puts the top row first, so pixel (x, y) lies at y * width + x: in a copy
    // 10 wide, (3, 2) is element 23.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width(), -height(), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* pixels = nullptr;
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!bitmap)
        return;
    memory = CreateCompatibleDC(dc);
    if (!memory)
        return;
    previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width(), height(), dc, area.left, area.top, SRCCOPY);
    GdiFlush(); // the copy is in the pixels before they are read
    // Set last, so made() is true only when both bitmap and DC exist.
    bits = static_cast<DWORD*>(pixels);
}

PixelCopy::~PixelCopy() {
    if (memory) {
        // The bitmap must be out of the DC before it can be deleted.
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    if (bitmap)
        DeleteObject(bitmap);
}

DWORD PixelCopy::at(int x, int y) const {
    // The top byte carries no colour and is masked off, so that comparing with a 0x00RRGGBB value
    // holds.
    return bits[std::size_t(y) * std::size_t(width()) + std::size_t(x)] & 0x00FFFFFF;
}

void PixelCopy::set(int x, int y, DWORD colour) {
    bits[std::size_t(y) * std::size_t(width()) + std::size_t(x)] = colour;
}

void PixelCopy::fill(DWORD colour) {
    std::fill(bits, bits + std::size_t(width()) * std::size_t(height()), colour);
}

void PixelCopy::putBack(HDC dc) const {
    BitBlt(dc, area.left, area.top, width(), height(), memory, 0, 0, SRCCOPY);
}

std::optional<InkColumns> inkColumns(HDC reference, SIZE size,
                                     const std::function<void(HDC)>& draw) {
    PixelCopy drawn(reference, {0, 0, size.cx, size.cy});
    if (!drawn.made())
        return std::nullopt;
    // Paper of a colour no text is drawn in.
    constexpr DWORD paper = 0x00FF00FF;
    drawn.fill(paper);
    const HGDIOBJ previousFont = SelectObject(drawn.dc(), GetCurrentObject(reference, OBJ_FONT));
    SetTextColor(drawn.dc(), RGB(0, 0, 0));
    SetBkMode(drawn.dc(), TRANSPARENT);
    draw(drawn.dc());
    GdiFlush(); // GDI may hold back what it draws: it is in the pixels before they are read
    const std::optional<InkColumns> ink =
        columnsInked(size.cx, size.cy, [&](int x, int y) { return drawn.at(x, y) != paper; });
    SelectObject(drawn.dc(), previousFont);
    return ink;
}

} // namespace tavrin::win32
