// The windows' controls have fixed sizes, and the platform's font may be too large for their
// texts. Then both front ends shrink it the same way: in half points, below the size they
// started from, down to six points at the least. A window's own texts share one size; a text
// of a setting, which may be of any length, shrinks its own control only (showsSetting).
#pragma once

#include <algorithm>
#include <cmath>

namespace tavrin {

// The smallest size that stays readable: the floor of the labels and of the output box.
inline constexpr double smallestPointSize = 6;
inline constexpr double pointSizeStep = 0.5;

// The largest size on the half-point grid that is below `start` and at which `fitsAt(size)`
// holds (a text that fits at one size fits at every smaller one); the smallest size when none
// does. Each size tried costs a font to be made and measured, so the search begins at `guess`,
// an estimate from the texts' widths where the caller has one, and steps up or down from there.
template <typename FitsAt>
double largestFittingPointSize(double start, double guess, FitsAt fitsAt) {
    const double largest = std::max(
        smallestPointSize, std::ceil(start / pointSizeStep) * pointSizeStep - pointSizeStep);
    double size =
        std::clamp(std::floor(guess / pointSizeStep) * pointSizeStep, smallestPointSize, largest);
    if (fitsAt(size)) {
        while (size + pointSizeStep <= largest && fitsAt(size + pointSizeStep))
            size += pointSizeStep;
        return size;
    }
    while (size - pointSizeStep >= smallestPointSize && !fitsAt(size - pointSizeStep))
        size -= pointSizeStep;
    return std::max(smallestPointSize, size - pointSizeStep);
}

} // namespace tavrin
