// Places and sizes are in twips, 1/1440 inch: 15 twips are one pixel at 96 dpi.
#pragma once

namespace tavrin {

inline constexpr int twipsPerInch = 1440;
inline constexpr int standardDpi = 96;

// Rounds to the nearest pixel, halves up.
constexpr int pixelsFromTwips(int twips, int dpi = standardDpi) {
    return (twips * dpi + twipsPerInch / 2) / twipsPerInch;
}

struct TwipsPoint {
    int left;
    int top;
};

struct TwipsSize {
    int width;
    int height;
};

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

} // namespace tavrin
