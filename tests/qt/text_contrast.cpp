// Measures a window of the real program as the X server shows it, using theme_contrast.h: text
// on a fixed background needs 4.5 : 1 contrast, and every other control must follow the theme
// (a light or dark fill).
//   text_contrast Form1 WINDOW_ID light|dark
//   text_contrast Uberf light|dark      (the About window, at its place: no window manager)
//   text_contrast Mark WINDOW_ID shown|none   (Combo1's no-unit mark: its ink against the
//                                              field's fill, or no mark)
// Prints each measure; exits with 1 if one falls short. A window still being drawn is measured
// again, for up to three seconds.
#include "form1_description.h"
#include "theme_contrast.h"
#include "uberf_description.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <cstring>

namespace {

// The window grabbed from the screen; empty if it is not there.
QImage grabbed(WId id) {
    const QSize size = tavrin::toQSize(tavrin::form1::window.clientSize);
    const QImage image = QGuiApplication::primaryScreen()
                             ->grabWindow(id, 0, 0, size.width(), size.height())
                             .toImage();
    return image.size() == size ? image : QImage();
}

// Checks that Combo1's mark is shown (at least 4.5 : 1 against the field's fill) or absent.
int measureMark(WId id, bool shown) {
    using namespace tavrin;
    const ControlDescription& list = control(form1::window, "Combo1");
    std::optional<double> found;
    for (int attempt = 0; attempt < 30; ++attempt) {
        const QImage image = grabbed(id);
        if (image.isNull()) {
            std::fprintf(stderr, "Mark: no window to grab\n");
            return 1;
        }
        found = theme_contrast::noUnitMarkContrast(image, list);
        if (found.has_value() == shown && (!shown || *found >= 4.5))
            break;
        QThread::msleep(100);
    }
    const bool passed = found.has_value() == shown && (!shown || *found >= 4.5);
    if (found)
        std::printf("%s Mark Combo1: the mark's ink %.1f : 1 on the field\n",
                    passed ? "PASS" : "FAIL", *found);
    else
        std::printf("%s Mark Combo1: no mark\n", passed ? "PASS" : "FAIL");
    return passed ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace tavrin;
    if (argc == 4 && std::strcmp(argv[1], "Mark") == 0) {
        QGuiApplication application(argc, argv);
        return measureMark(WId(QString::fromLatin1(argv[2]).toULongLong(nullptr, 0)),
                           std::strcmp(argv[3], "shown") == 0);
    }
    const bool aboutWindow = argc == 3 && std::strcmp(argv[1], "Uberf") == 0;
    if (!aboutWindow && !(argc == 4 && std::strcmp(argv[1], "Form1") == 0)) {
        std::fprintf(stderr, "usage: text_contrast Form1 WINDOW_ID light|dark\n"
                             "       text_contrast Uberf light|dark\n"
                             "       text_contrast Mark WINDOW_ID shown|none\n");
        return 2;
    }
    const bool dark = std::strcmp(argv[argc - 1], "dark") == 0;
    QGuiApplication application(argc, argv);
    const WindowDescription& window = aboutWindow ? uberf::window : form1::window;
    const WId id = aboutWindow ? 0 : WId(QString::fromLatin1(argv[2]).toULongLong(nullptr, 0));
    const QPoint place = aboutWindow ? toQPoint(*window.place) : QPoint(0, 0);
    const QSize size = toQSize(window.clientSize);

    // The program's own picture, decoded the same way as in the program.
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
        measures = measureWindow(image, window, picture, dark);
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
