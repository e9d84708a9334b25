// The output box shows what the program writes: a number of up to longestNumberTextLength
// characters, a category message, or a copied input of any length. A text wider than the box is
// drawn smaller, as the labels' texts are: in half points below the window's size down to the
// readable floor, smallestPointSize, and at that size narrower, down to narrowestStretch of its
// usual width. Every number and message the program writes then shows whole in the box; a
// longer copied input shows from its first character.
#pragma once

#include "font_size_fit.h"

namespace tavrin {

// A size in points, and a width in percent of the font's usual width.
struct OutputFont {
    double pointSize;
    int stretch = 100;
    friend constexpr bool operator==(OutputFont, OutputFont) = default;
};

inline constexpr int narrowestStretch = 80;
inline constexpr int stretchStep = 5;

// The font the box shows its text in, from `start` points (the window's font): the start itself
// where `fits(font)` holds there; else the largest size on the half-point grid below it where it
// does, at the usual width; else, at the floor, the widest stretch in steps of stretchStep where
// it does; else the narrowest. `guess` is where the search by size begins
// (largestFittingPointSize).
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
