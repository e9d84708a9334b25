// The output box's font. The box shows a number (up to longestNumberTextLength characters), a
// message, or a copied input of any length. A text too wide is drawn smaller: first in
// half-point steps down to smallestPointSize, then narrower, down to narrowestStretch.
// So every number and message fits whole; a longer copied input shows from its start.
#pragma once

#include "font_size_fit.h"

namespace tavrin {

// A size in points, and a width in percent of the font's normal width.
struct OutputFont {
    double pointSize;
    int stretch = 100;
    friend constexpr bool operator==(OutputFont, OutputFont) = default;
};

inline constexpr int narrowestStretch = 80;
inline constexpr int stretchStep = 5;

// The first font that fits: `start` (the window's size); else the largest half-point size
// below it; else, at the smallest size, the widest stretch in stretchStep steps; else the
// narrowest. `guess` is where the size search begins (see largestFittingPointSize).
template <typename Fits> OutputFont outputFont(double start, double guess, Fits fits) {
    if (fits(OutputFont{start}))
        return {start};
    const double size = start <= smallestPointSize
                            ? start
                            : largestFittingPointSize(start, guess, [&](double points) {
                                  return fits(OutputFont{points});
                              });
    if (size > smallestPointSize || fits(OutputFont{size}))
        return {size};
    for (int stretch = 100 - stretchStep; stretch > narrowestStretch; stretch -= stretchStep)
        if (fits(OutputFont{size, stretch}))
            return {size, stretch};
    return {size, narrowestStretch};
}

} // namespace tavrin
