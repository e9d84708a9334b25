// Shrinking a font that is too large for the fixed-size controls, the same in both front ends:
// in half-point steps, down to 6 points at least. A window's own texts share one size; a
// setting's text (any length) shrinks only its own control (showsSetting).
#pragma once

#include <algorithm>
#include <cmath>

namespace tavrin {

// The smallest readable size, for the labels and the output box.
inline constexpr double smallestPointSize = 6;
inline constexpr double pointSizeStep = 0.5;

// The largest half-point size below `start` where fitsAt(size) holds, else the smallest size.
// Each try builds and measures a font, so the search starts at `guess` (an estimate from the
// text widths) and steps up or down. It relies on a text that fits also fitting when smaller.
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
