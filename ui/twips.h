// Places and sizes are given in twips, 1/1440 inch: 15 twips make one device-independent pixel.
// Qt's high-DPI scaling takes it from there to the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tavrin {

inline constexpr int twipsPerPixel = 15;

constexpr int pixelsFromTwips(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }

constexpr QPoint pointFromTwips(int left, int top) {
    return {pixelsFromTwips(left), pixelsFromTwips(top)};
}

constexpr QSize sizeFromTwips(int width, int height) {
    return {pixelsFromTwips(width), pixelsFromTwips(height)};
}

constexpr QRect rectFromTwips(int left, int top, int width, int height) {
    return {pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
            pixelsFromTwips(height)};
}

} // namespace tavrin
