// Draws the window icon from the pixel art below and writes it as einheitenumrechner.ico
// (Windows: 4-bit images with a transparency mask) and as two palette PNGs for Qt.
//   make_icon OUTPUT_FOLDER
// The picture: a thermometer, a ruler and a double arrow between them, for "units".

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace {

// The sixteen colours of the classic Windows palette; the letter is the colour in the art.
struct PaletteColour {
    char letter;
    QRgb rgb;
};
constexpr std::array<PaletteColour, 16> palette{{
    {'k', 0x000000},
    {'r', 0x800000},
    {'g', 0x008000},
    {'y', 0x808000},
    {'b', 0x000080},
    {'m', 0x800080},
    {'c', 0x008080},
    {'s', 0xC0C0C0},
    {'d', 0x808080},
    {'R', 0xFF0000},
    {'G', 0x00FF00},
    {'Y', 0xFFFF00},
    {'B', 0x0000FF},
    {'M', 0xFF00FF},
    {'C', 0x00FFFF},
    {'W', 0xFFFFFF},
}};
constexpr char transparent = '.';

constexpr std::array<std::string_view, 32> art32{
    "................................", "....kkk.........................",
    "...kWWWk........................", "...kWWWkk.......................",
    "...kWWWk........................", "...kWWWk........................",
    "...kWWWkk.......B..........B....", "...kWWWk.......BB..........BB...",
    "...kWWWk......BBB..........BBB..", "...kWWWkk....BBBBBBBBBBBBBBBBBB.",
    "...kWWWk....BBBBBBBBBBBBBBBBBBBB", "...kWWWk.....BBBBBBBBBBBBBBBBBB.",
    "...kRRRkk.....BBB..........BBB..", "...kRRRk.......BB..........BB...",
    "...kRRRk........B..........B....", "...kRRRkk.......................",
    "...kRRRk........................", "...kRRRk........................",
    "...kRRRkk.......................", "...kRRRk....kkkkkkkkkkkkkkkkkkkk",
    "...kRRRk....kYkYkYkYkYkYkYkYkYYk", "..kkRRRkk...kYkYkYkYkYkYkYkYkYYk",
    ".kRRRRRRRk..kYkYYYkYYYkYYYkYYYYk", "kRRWRRRRRRk.kYkYYYkYYYkYYYkYYYYk",
    "kRWWRRRRRRk.kYYYYYYYYYYYYYYYYYYk", "kRWRRRRRRRk.kYYYYYYYYYYYYYYYYYYk",
    "kRRRRRRRRRk.kYYYYYYYYYYYYYYYYYYk", "kRRRRRRRRRk.kkkkkkkkkkkkkkkkkkkk",
    ".kRRRRRRRk......................", "..kkRRRkk.......................",
    "....kkk.........................", "................................",
};

constexpr std::array<std::string_view, 16> art16{
    "................", "..kk............", ".kWWk...........", ".kWWk..B....B...",
    ".kWWk.BBBBBBBB..", ".kWWkBBBBBBBBBB.", ".kRRk.BBBBBBBB..", ".kRRk..B....B...",
    ".kRRk...........", ".kRRk.kkkkkkkkkk", ".kRRk.kYkYkYkYYk", "kRRRRkkYkYkYkYYk",
    "kRWRRkkYYYYYYYYk", "kRRRRkkkkkkkkkkk", ".kRRk...........", "..kk............",
};

template <std::size_t N> constexpr bool isSquareArt(const std::array<std::string_view, N>& art) {
    for (std::string_view row : art) {
        if (row.size() != N)
            return false;
        for (char c : row) {
            bool known = c == transparent;
            for (const PaletteColour& colour : palette)
                known = known || colour.letter == c;
            if (!known)
                return false;
        }
    }
    return true;
}
static_assert(isSquareArt(art32) && isSquareArt(art16));

// Palette index of a letter; the transparent pixels get 16, one past the colours.
int indexOf(char letter) {
    for (std::size_t i = 0; i < palette.size(); ++i)
        if (palette[i].letter == letter)
            return static_cast<int>(i);
    return static_cast<int>(palette.size());
}

template <std::size_t N> QImage imageFrom(const std::array<std::string_view, N>& art) {
    QImage image(N, N, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (const PaletteColour& colour : palette)
        colours.append(0xFF000000 | colour.rgb);
    colours.append(qRgba(0, 0, 0, 0));
    image.setColorTable(colours);
    for (std::size_t y = 0; y < N; ++y)
        for (std::size_t x = 0; x < N; ++x)
            image.setPixel(int(x), int(y), uint(indexOf(art[y][x])));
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
QByteArray iconImage(const QImage& image) {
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
    for (const PaletteColour& colour : palette) {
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
        data.append(iconImage(image));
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
    const QImage image32 = imageFrom(art32);
    const QImage image16 = imageFrom(art16);
    const bool written =
        image32.save(folder.filePath("einheitenumrechner-32.png"), "PNG") &&
        image16.save(folder.filePath("einheitenumrechner-16.png"), "PNG") &&
        write(folder.filePath("einheitenumrechner.ico"), iconFile({image32, image16}));
    if (!written) {
        std::fprintf(stderr, "make_icon: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
