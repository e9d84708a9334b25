// Writes the window icon's pixel art (resources/icon_art.h) as einheitenumrechner.ico for
// Windows, and for desktop icon themes as palette PNGs in every size docks and software centres
// ask for, plus an SVG. The .ico holds the 32 and 16 pixel art as 4-bit images with a
// transparency mask. It also holds the sizes Explorer, the Start menu and a task bar at 150 or
// 200 % ask for (48, 64, 256), enlarged from the same art, in true colour with alpha; the 256
// one is a PNG, as Windows stores that size.
//   make_icon OUTPUT_FOLDER

#include "enlarged_icon.h"
#include "icon_art.h"
#include "icon_svg.h"
#include "window_icon.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <cstdio>

namespace {

using tavrin::icon::palette;

// The icon theme sizes in pixels; above 32, the 32-pixel art enlarged (enlargedIcon). 16 and 32
// are the art itself.
constexpr std::array<int, 6> themeSizes{16, 32, 48, 64, 128, 256};
// The .ico's sizes beyond the art's own 16 and 32, in true colour.
constexpr std::array<int, 3> trueColourIconSizes{48, 64, 256};

void append16(QByteArray& out, std::uint16_t v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}
void append32(QByteArray& out, std::uint32_t v) {
    append16(out, std::uint16_t(v & 0xFFFF));
    append16(out, std::uint16_t(v >> 16));
}

void appendMask(QByteArray& out, const QImage& image) {
    const int size = image.width();
    const int maskRowBytes = ((size + 31) / 32) * 4;
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskRowBytes, '\0');
        for (int x = 0; x < size; ++x)
            if (image.pixelIndex(x, y) >= 16)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
}

// The header of a bottom-up DIB of twice the height: the colours, then the AND mask.
void appendDibHeader(QByteArray& out, int size, int bitsPerPixel, std::uint32_t imageBytes,
                     int colours) {
    append32(out, 40);
    append32(out, std::uint32_t(size));
    append32(out, std::uint32_t(2 * size));
    append16(out, 1);
    append16(out, std::uint16_t(bitsPerPixel));
    append32(out, 0);
    append32(out, imageBytes);
    append32(out, 0);
    append32(out, 0);
    append32(out, std::uint32_t(colours));
    append32(out, 0);
}

// One 4-bit icon image: the palette, the colours, then the AND mask.
QByteArray fourBitImageData(const QImage& image) {
    const int size = image.width();
    const int colourRowBytes = ((size * 4 + 31) / 32) * 4;
    const int maskRowBytes = ((size + 31) / 32) * 4;
    QByteArray out;
    appendDibHeader(out, size, 4, std::uint32_t((colourRowBytes + maskRowBytes) * size), 16);
    for (const tavrin::icon::PaletteColour& colour : palette) {
        out.append(char(qBlue(colour.rgb)));
        out.append(char(qGreen(colour.rgb)));
        out.append(char(qRed(colour.rgb)));
        out.append('\0');
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(colourRowBytes, '\0');
        for (int x = 0; x < size; ++x) {
            const int index = image.pixelIndex(x, y);
            const int colour = index < 16 ? index : 0; // masked pixels are black under the mask
            row[x / 2] = char(row[x / 2] | (x % 2 ? colour : colour << 4));
        }
        out.append(row);
    }
    appendMask(out, image);
    return out;
}

// One true-colour icon image: blue, green, red and alpha, then the AND mask for readers that
// ignore alpha.
QByteArray trueColourImageData(const QImage& image) {
    const int size = image.width();
    const int maskRowBytes = ((size + 31) / 32) * 4;
    QByteArray out;
    appendDibHeader(out, size, 32, std::uint32_t((4 * size + maskRowBytes) * size), 0);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) {
            const QRgb colour = image.color(image.pixelIndex(x, y));
            out.append(char(qBlue(colour)));
            out.append(char(qGreen(colour)));
            out.append(char(qRed(colour)));
            out.append(char(qAlpha(colour)));
        }
    appendMask(out, image);
    return out;
}

QByteArray pngData(const QImage& image) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return out;
}

struct IconEntry {
    int size;
    int bitsPerPixel;
    QByteArray data;
};

QByteArray iconFile(const QList<IconEntry>& entries) {
    QByteArray out;
    append16(out, 0);
    append16(out, 1); // an icon, not a cursor
    append16(out, std::uint16_t(entries.size()));
    std::uint32_t offset = 6 + 16 * std::uint32_t(entries.size());
    for (const IconEntry& entry : entries) {
        out.append(char(entry.size & 0xFF)); // 0 stands for 256
        out.append(char(entry.size & 0xFF));
        out.append(char(entry.bitsPerPixel == 4 ? 16 : 0)); // colours, 0 above 256
        out.append('\0');
        append16(out, 1);
        append16(out, std::uint16_t(entry.bitsPerPixel));
        append32(out, std::uint32_t(entry.data.size()));
        append32(out, offset);
        offset += std::uint32_t(entry.data.size());
    }
    for (const IconEntry& entry : entries)
        out.append(entry.data);
    return out;
}

QList<IconEntry> iconEntries() {
    QList<IconEntry> entries;
    for (const int size : {32, 16})
        entries.append({size, 4, fourBitImageData(tavrin::iconImage(size))});
    for (const int size : trueColourIconSizes) {
        const QImage image = tavrin::enlargedIcon(size);
        entries.append({size, 32, size < 256 ? trueColourImageData(image) : pngData(image)});
    }
    return entries;
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool written = write(folder.filePath("einheitenumrechner.ico"), iconFile(iconEntries())) &&
                   write(folder.filePath("einheitenumrechner.svg"), tavrin::iconSvg());
    for (const int size : themeSizes)
        written =
            written &&
            tavrin::enlargedIcon(size).save(
                folder.filePath(QStringLiteral("einheitenumrechner-%1.png").arg(size)), "PNG");
    if (!written) {
        std::fprintf(stderr, "make_icon: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
