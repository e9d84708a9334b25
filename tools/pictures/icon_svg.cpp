/*
 * Turns the 32-pixel art into SVG text. iconSvg goes through the palette, has runsOf scan the
 * whole grid for each colour's letter, and writes one filled path per colour found. A cell whose
 * letter is not in the palette gets no path and so stays transparent.
 */
#include "icon_svg.h"

#include "icon_art.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace tavrin {
namespace {

QByteArray hexColour(std::uint32_t rgb) {
    // "#", six digits and the terminator fill the buffer exactly, so a value above 0xFFFFFF would
    // be cut short.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", unsigned(rgb));
    return QByteArray(text);
}

// One path for all runs of a colour, row by row, each run as "M{x} {y}h{length}v1h-{length}z".
QByteArray runsOf(char letter) {
    QByteArray path;
    const auto& art = icon::art32;
    for (std::size_t y = 0; y < art.size(); ++y) {
        for (std::size_t x = 0; x < art[y].size();) {
            if (art[y][x] != letter) {
                ++x;
                continue;
            }
            // In a top row "aabba", the letter a gives "M0 0h2v1h-2z" and "M4 0h1v1h-1z".
            std::size_t end = x;
            while (end < art[y].size() && art[y][end] == letter)
                ++end;
            path += "M" + QByteArray::number(qulonglong(x)) + " " +
                    QByteArray::number(qulonglong(y)) + "h" +
                    QByteArray::number(qulonglong(end - x)) + "v1h-" +
                    QByteArray::number(qulonglong(end - x)) + "z";
            x = end;
        }
    }
    return path;
}

} // namespace

QByteArray iconSvg() {
    const QByteArray size = QByteArray::number(qulonglong(icon::art32.size()));
    // crispEdges: no anti-aliasing seams where the squares meet.
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                     size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + " " + size +
                     "\" shape-rendering=\"crispEdges\">\n";
    for (const icon::PaletteColour& colour : icon::palette) {
        const QByteArray runs = runsOf(colour.letter);
        // A palette colour that the art does not use would otherwise leave an empty path.
        if (!runs.isEmpty())
            svg += "<path fill=\"" + hexColour(colour.rgb) + "\" d=\"" + runs + "\"/>\n";
    }
    return svg + "</svg>\n";
}

} // namespace tavrin
