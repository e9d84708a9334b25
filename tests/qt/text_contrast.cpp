// Measures a window of the real program as the X server shows it: how well each text on a
// background the program fixes reads (the contrast between the text's ink and what stands behind
// it, at least 4.5 : 1), and whether every other control follows the desktop's theme
// (a light or a dark fill).
//   text_contrast Form1 WINDOW_ID light|dark
//   text_contrast Uberf light|dark      (the About window, at its place: no window manager)
// Prints each measure; exits with 1 if one falls short. A window still being drawn is measured
// again, for up to three seconds.
#include "contrast.h"
#include "form1_description.h"
#include "form_description.h"
#include "qt_conversions.h"
#include "uberf_description.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tavrin {
namespace {

Rgb rgbOf(QColor c) { return {c.red(), c.green(), c.blue()}; }

// The region's pixels from the darkest to the lightest.
std::vector<Rgb> byLuminance(const QImage& image, QRect region) {
    std::vector<Rgb> pixels;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            pixels.push_back(rgbOf(image.pixelColor(x, y)));
    std::sort(pixels.begin(), pixels.end(),
              [](Rgb a, Rgb b) { return relativeLuminance(a) < relativeLuminance(b); });
    return pixels;
}

// Inside the control's border, if it has one, and inside a text box's or a button's frame.
QRect inside(const ControlDescription& control) {
    const int frame = control.kind == ControlKind::Label ? (control.border ? 1 : 0) : 3;
    return toQRect(control.place).adjusted(frame, frame, -frame, -frame);
}

struct Measure {
    bool passed;
    QString line;
};

// What stands behind the label's text: its own background colour, or the window's picture.
struct Behind {
    const ControlDescription& label;
    const QImage& picture;
    Rgb at(int x, int y) const {
        if (label.background)
            return rgbOf(toQColor(*label.background));
        return rgbOf(picture.pixelColor(x, y));
    }
};

// Each pixel against what stands behind it where the label draws no text: the text's ink is
// the pixel that stands out most.
Measure textContrast(const QImage& image, const ControlDescription& label, const Behind& behind) {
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

// The control's fill (its median pixel) is light in a light theme and dark in a dark one.
Measure followsTheme(const QImage& image, const ControlDescription& control, bool dark) {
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

std::vector<Measure> measure(const QImage& image, const WindowDescription& window,
                             const QImage& picture, bool dark) {
    std::vector<Measure> measures;
    for (const ControlDescription& control : window.controls) {
        if (onFixedBackground(window, control))
            measures.push_back(textContrast(image, control, {control, picture}));
        else if (control.kind != ControlKind::Label)
            measures.push_back(followsTheme(image, control, dark));
    }
    return measures;
}

} // namespace
} // namespace tavrin

int main(int argc, char* argv[]) {
    using namespace tavrin;
    const bool aboutWindow = argc == 3 && std::strcmp(argv[1], "Uberf") == 0;
    if (!aboutWindow && !(argc == 4 && std::strcmp(argv[1], "Form1") == 0)) {
        std::fprintf(stderr, "usage: text_contrast Form1 WINDOW_ID light|dark\n"
                             "       text_contrast Uberf light|dark\n");
        return 2;
    }
    const bool dark = std::strcmp(argv[argc - 1], "dark") == 0;
    QGuiApplication application(argc, argv);
    const WindowDescription& window = aboutWindow ? uberf::window : form1::window;
    const WId id = aboutWindow ? 0 : WId(QString::fromLatin1(argv[2]).toULongLong(nullptr, 0));
    const QPoint place = aboutWindow ? toQPoint(*window.place) : QPoint(0, 0);
    const QSize size = toQSize(window.clientSize);

    // The program's own picture, decoded as the program decodes it.
    const QImage picture(QStringLiteral(":/pictures/veneer.jpg"));
    std::vector<Measure> measures;
    for (int attempt = 0; attempt < 30; ++attempt) {
        const QImage image = QGuiApplication::primaryScreen()
                                 ->grabWindow(id, place.x(), place.y(), size.width(), size.height())
                                 .toImage();
        if (image.size() != size) {
            std::fprintf(stderr, "%s: no window of %dx%d to grab\n", argv[1], size.width(),
                         size.height());
            return 1;
        }
        measures = measure(image, window, picture, dark);
        if (std::all_of(measures.begin(), measures.end(),
                        [](const Measure& m) { return m.passed; }))
            break;
        QThread::msleep(100);
    }
    bool passed = true;
    for (const Measure& m : measures) {
        std::printf("%s %s %s\n", m.passed ? "PASS" : "FAIL", argv[1], qPrintable(m.line));
        passed = passed && m.passed;
    }
    return passed ? 0 : 1;
}
