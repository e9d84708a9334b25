// Writes the window icon's pixel art (resources/icon_art.h) as einheitenumrechner.ico for
// Windows (4-bit images with a transparency mask), and for the desktops' icon themes as palette
// PNGs of every size docks and software centres ask for, and as an SVG.
//   make_icon OUTPUT_FOLDER

#include "icon_art.h"
#include "icon_svg.h"
#include "window_icon.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <cstdio>

namespace {

using tavrin::icon::palette;

// The icon themes' sizes in pixels. Above 32 the 32-pixel art is enlarged without smoothing, so
// that the art's pixels stay squares of its sixteen colours: two to eight times each way, and
// for 48 every other pixel doubled. The window keeps the 16 and 32 of its own art.
constexpr std::array<int, 6> themeSizes{16, 32, 48, 64, 128, 256};

QImage enlarged(const QImage& art, int size) {
    QImage image(size, size, QImage::Format_Indexed8);
    image.setColorTable(art.colorTable());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y,
                           uint(art.pixelIndex(x * art.width() / size, y * art.height() / size)));
    return image;
}

void append16(QByteArray& out, std::uint16_t v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}
void append32(QByteArray& out, std::uint32_t v) {
    append16(out, std::uint16_t(v & 0xFFFF));
    append16(out, std::uint16_t(v >> 16));
}

// One icon image: a 4-bit bottom-up DIB of twice the height, the colours and then the AND mask.
QByteArray icoImageData(const QImage& image) {
    const int size = image.width();
    const int colourRowBytes = ((size * 4 + 31) / 32) * 4;
    const int maskRowBytes = ((size + 31) / 32) * 4;
    QByteArray out;
    append32(out, 40);
    append32(out, std::uint32_t(size));
    append32(out, std::uint32_t(2 * size));
    append16(out, 1);
    append16(out, 4);
    append32(out, 0);
    append32(out, std::uint32_t((colourRowBytes + maskRowBytes) * size));
    append32(out, 0);
    append32(out, 0);
    append32(out, 16);
    append32(out, 0);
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
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskRowBytes, '\0');
        for (int x = 0; x < size; ++x)
            if (image.pixelIndex(x, y) >= 16)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

QByteArray iconFile(const QList<QImage>& images) {
    QByteArray out;
    append16(out, 0);
    append16(out, 1); // an icon, not a cursor
    append16(out, std::uint16_t(images.size()));
    QList<QByteArray> data;
    for (const QImage& image : images)
        data.append(icoImageData(image));
    std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        out.append(char(images[i].width()));
        out.append(char(images[i].height()));
        out.append(char(16)); // colours
        out.append('\0');
        append16(out, 1);
        append16(out, 4);
        append32(out, std::uint32_t(data[i].size()));
        append32(out, offset);
        offset += std::uint32_t(data[i].size());
    }
    for (const QByteArray& d : data)
        out.append(d);
    return out;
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
    bool written = write(folder.filePath("einheitenumrechner.ico"),
                         iconFile({tavrin::iconImage(32), tavrin::iconImage(16)})) &&
                   write(folder.filePath("einheitenumrechner.svg"), tavrin::iconSvg());
    for (const int size : themeSizes)
        written = written &&
                  enlarged(tavrin::iconImage(size), size)
                      .save(folder.filePath(QStringLiteral("einheitenumrechner-%1.png").arg(size)),
                            "PNG");
    if (!written) {
        std::fprintf(stderr, "make_icon: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
