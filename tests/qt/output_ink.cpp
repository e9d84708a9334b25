// Reads the real program's output box from the X server, for program_under_themes.sh:
//   output_ink inputs      prints the conversions to make, one per line: input, source and
//                          target unit (list texts), expected output. They are the widest
//                          number for each exponent sign and the widest message.
//   output_ink WINDOW_ID SCALE SAVE [BEFORE]
//       waits until the box differs from BEFORE (a saved box) and settles, saves it to SAVE,
//       and checks that the text's ink lies within the line edit's text area: from the left
//       margin to short of the right one, where a cut character would reach.
// Prints what it finds; exits with 1 on failure.
#include "form1_description.h"
#include "longest_outputs.h"
#include "qt_conversions.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <tuple>

namespace {

using namespace tavrin;

// A line edit's frame, and its text margin on each side inside the frame.
constexpr int frame = 1;
constexpr int margin = 2;

int printInputs() {
    const QFontMetrics metrics(QGuiApplication::font());
    const auto kindOf = [](const std::string& written) -> std::string {
        const std::size_t e = written.find('E');
        if (e == std::string::npos)
            return "message";
        return written.size() == longestNumberTextLength ? written.substr(e, 2) : written;
    };
    std::map<std::string, scenarios::WrittenOutput> widest;
    for (const scenarios::WrittenOutput& row : scenarios::longestOutputs()) {
        const auto [same, first] = widest.try_emplace(kindOf(row.written), row);
        if (!first && metrics.horizontalAdvance(toQString(row.written)) >
                          metrics.horizontalAdvance(toQString(same->second.written)))
            same->second = row;
    }
    for (const auto& [kind, row] : widest)
        std::printf("%s\t%s\t%s\t%s\n", row.input.c_str(),
                    std::string(unitTable[std::size_t(row.source)].listText).c_str(),
                    std::string(unitTable[std::size_t(row.target)].listText).c_str(),
                    row.written.c_str());
    return 0;
}

// The output box from the screen, inside its frame, in device pixels.
QImage grabbedBox(WId id, double scale) {
    const QRect place = toQRect(control(form1::window, "Text2").place);
    const QRect inside = place.adjusted(frame, 2 * frame, -frame, -2 * frame);
    const QPixmap window = QGuiApplication::primaryScreen()->grabWindow(id);
    return window.toImage().copy(
        QRect(int(std::ceil(inside.left() * scale)), int(std::ceil(inside.top() * scale)),
              int(std::floor(inside.width() * scale)), int(std::floor(inside.height() * scale))));
}

int measureBox(WId id, double scale, const QString& save, const QString& before) {
    const QImage previous = before.isEmpty() ? QImage() : QImage(before);
    QImage box;
    for (int attempt = 0; attempt < 60; ++attempt) {
        const QImage now = grabbedBox(id, scale);
        if (!now.isNull() && now == box && now != previous)
            break;
        box = now;
        QThread::msleep(50);
    }
    if (box.isNull() || box == previous) {
        std::printf("FAIL Text2: the box did not change\n");
        return 1;
    }
    box.save(save, "PNG");

    // The background is the box's most common colour; ink is what stands out from it.
    std::map<QRgb, int> counts;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            ++counts[box.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most)
            std::tie(background, most) = std::tie(colour, count);
    const auto luminance = [](QRgb c) { return qGray(c); };
    int first = -1, last = -1;
    for (int x = 0; x < box.width(); ++x)
        for (int y = 0; y < box.height(); ++y)
            if (std::abs(luminance(box.pixel(x, y)) - luminance(background)) > 64) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
    const int marginPixels = int(std::floor(margin * scale));
    const bool passed =
        first >= 0 && first >= marginPixels - 1 && last < box.width() - marginPixels;
    std::printf("%s Text2: ink from column %d to %d of %d, the margins %d each side\n",
                passed ? "PASS" : "FAIL", first, last, box.width(), marginPixels);
    return passed ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "inputs") == 0)
        return printInputs();
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: output_ink inputs\n"
                             "       output_ink WINDOW_ID SCALE SAVE [BEFORE]\n");
        return 2;
    }
    return measureBox(WId(QString::fromLatin1(argv[1]).toULongLong(nullptr, 0)),
                      QString::fromLatin1(argv[2]).toDouble(), QString::fromLocal8Bit(argv[3]),
                      argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString());
}
