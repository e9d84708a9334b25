// Measures how readable a window is as drawn (screen or grab, at 100 %): each text on a fixed
// background needs a contrast of at least 4.5 : 1, and every other control's fill must be light
// in a light theme and dark in a dark one.
#pragma once

#include "contrast.h"
#include "form_description.h"
#include "no_unit_warning.h"
#include "qt_conversions.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

namespace tavrin {

struct Measure {
    bool passed;
    QString line; // what was measured, for the test output
};

namespace theme_contrast {

inline Rgb rgbOf(QColor c) { return {c.red(), c.green(), c.blue()}; }

// The region's pixels, darkest first.
inline std::vector<Rgb> byLuminance(const QImage& image, QRect region) {
    std::vector<Rgb> pixels;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            pixels.push_back(rgbOf(image.pixelColor(x, y)));
    std::sort(pixels.begin(), pixels.end(),
              [](Rgb a, Rgb b) { return relativeLuminance(a) < relativeLuminance(b); });
    return pixels;
}

// The area inside the control's border and inside a text box's or button's frame.
inline QRect inside(const ControlDescription& control) {
    const int frame = control.kind == ControlKind::Label ? (control.border ? 1 : 0) : 3;
    return toQRect(control.place).adjusted(frame, frame, -frame, -frame);
}

// What is behind the label's text: its own background colour, or the window's picture.
struct Behind {
    const ControlDescription& label;
    const QImage& picture;
    Rgb at(int x, int y) const {
        if (label.background)
            return rgbOf(toQColor(*label.background));
        return rgbOf(picture.pixelColor(x, y));
    }
};

// Compares each pixel with the background where the label draws no text; the text's ink is
// the pixel that stands out most.
inline Measure textContrast(const QImage& image, const ControlDescription& label,
                            const Behind& behind) {
    const QRect region = inside(label);
    double ratio = 1;
    Rgb ink{}, background{};
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const Rgb shown = rgbOf(image.pixelColor(x, y));
            const double here = contrastRatio(shown, behind.at(x, y));
            if (here > ratio) {
                ratio = here;
                ink = shown;
                background = behind.at(x, y);
            }
        }
    return {ratio >= 4.5, QStringLiteral("%1: text %2,%3,%4 on %5,%6,%7: %8 : 1")
                              .arg(toQString(label.name))
                              .arg(ink.red)
                              .arg(ink.green)
                              .arg(ink.blue)
                              .arg(background.red)
                              .arg(background.green)
                              .arg(background.blue)
                              .arg(ratio, 0, 'f', 1)};
}

// The control's fill (its median pixel) must be light in a light theme, dark in a dark one.
inline Measure followsTheme(const QImage& image, const ControlDescription& control, bool dark) {
    const std::vector<Rgb> pixels = byLuminance(image, inside(control));
    const Rgb fill = pixels[pixels.size() / 2];
    const double luminance = relativeLuminance(fill);
    return {dark ? luminance < 0.15 : luminance > 0.4,
            QStringLiteral("%1: fill %2,%3,%4, luminance %5, %6 theme")
                .arg(toQString(control.name))
                .arg(fill.red)
                .arg(fill.green)
                .arg(fill.blue)
                .arg(luminance, 0, 'f', 2)
                .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))};
}

// Finds the no-unit mark in the list image by its shape: a square whose triangle (beside the
// exclamation mark and between its stroke and dot) stands out from the field's fill, while the
// exclamation mark does not. Returns the ink's contrast against the fill, or none if not found.
inline std::optional<double> noUnitMarkContrast(const QImage& image,
                                                const ControlDescription& list) {
    namespace mark = noUnitWarning;
    const QRect region = inside(list);
    const std::vector<Rgb> pixels = byLuminance(image, region);
    const Rgb fill = pixels[pixels.size() / 2];
    const int side = pixelsFromTwips(mark::side);
    // Cells well inside their shapes, away from antialiased edges.
    const QPoint inkCells[] = {{3, 10}, {8, 10}, {6, 8}};
    const QPoint cutOutCells[] = {{5, 5}, {6, 6}, {5, 10}};
    const QPoint outsideCells[] = {{0, 1}, {11, 1}};
    const auto at = [&](QPoint corner, QPoint cell) {
        return rgbOf(image.pixelColor(corner + cell * side / mark::grid));
    };
    std::optional<double> found;
    for (int y = region.top(); y + side <= region.bottom() + 1; ++y)
        for (int x = region.left(); x + side <= region.right() + 1; ++x) {
            const QPoint corner(x, y);
            double ink = 21;
            for (const QPoint cell : inkCells)
                ink = std::min(ink, contrastRatio(at(corner, cell), fill));
            double rest = 1;
            for (const QPoint cell : cutOutCells)
                rest = std::max(rest, contrastRatio(at(corner, cell), fill));
            for (const QPoint cell : outsideCells)
                rest = std::max(rest, contrastRatio(at(corner, cell), fill));
            if (ink >= 2 && rest < 1.5 && (!found || ink > *found))
                found = ink;
        }
    return found;
}

} // namespace theme_contrast

// Measures every text on a fixed background and every other control in `image`; `picture` is
// the window's background picture, if any.
inline std::vector<Measure> measureWindow(const QImage& image, const WindowDescription& window,
                                          const QImage& picture, bool dark) {
    using namespace theme_contrast;
    std::vector<Measure> measures;
    for (const ControlDescription& control : window.controls) {
        if (onFixedBackground(window, control))
            measures.push_back(textContrast(image, control, {control, picture}));
        else if (control.kind != ControlKind::Label)
            measures.push_back(followsTheme(image, control, dark));
    }
    return measures;
}

} // namespace tavrin
