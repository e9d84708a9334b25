// Where the ink of a drawn text falls, found by drawing it: the fonts' own figures for their
// glyphs' boxes need not be those of the glyphs drawn (Wine draws the sizes of its fonts that it
// has as bitmaps narrower than it measures them, and some wider).
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

namespace tavrin::win32 {

struct InkColumns {
    int first; // the first column with ink
    int last;  // the last one
};

// The first and last columns of an area width by height that hold a pixel for which
// inked(x, y) is true; none where none does.
template <typename Inked>
std::optional<InkColumns> columnsInked(int width, int height, const Inked& inked) {
    std::optional<InkColumns> ink;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (inked(x, y)) {
                if (!ink)
                    ink = InkColumns{x, x};
                ink->last = x;
                break;
            }
    return ink;
}

// The columns that `draw` inks in a bitmap of the size made for the reference DC, its text black
// and in the font the reference DC has; none where it inks none.
std::optional<InkColumns> inkColumns(HDC reference, SIZE size,
                                     const std::function<void(HDC)>& draw);

// A copy of an area of a DC, in pixels that can be read and written, and that can be put back.
class PixelCopy {
public:
    PixelCopy(HDC dc, RECT area);
    ~PixelCopy();
    PixelCopy(const PixelCopy&) = delete;
    PixelCopy& operator=(const PixelCopy&) = delete;

    bool made() const { return bits != nullptr; }
    int width() const { return area.right - area.left; }
    int height() const { return area.bottom - area.top; }
    // The pixel's colour as 0x00RRGGBB.
    DWORD at(int x, int y) const;
    void set(int x, int y, DWORD colour);
    void fill(DWORD colour);
    // A DC of its own that draws into the copy; what it draws is in the pixels that at() reads
    // once GdiFlush() has returned.
    HDC dc() const { return memory; }
    // Onto the area of the DC again.
    void putBack(HDC dc) const;

private:
    RECT area;
    HDC memory = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    DWORD* bits = nullptr;
};

} // namespace tavrin::win32
