/*
 * Turns the letter art into indexed images, each letter stored as its place in the palette, and
 * gathers the small and the large one into the window's icon.
 */
#include "window_icon.h"

#include "icon_art.h"

namespace tavrin {
namespace {

int paletteIndex(char letter) {
    for (std::size_t i = 0; i < icon::palette.size(); ++i)
        if (icon::palette[i].letter == letter)
            return int(i);
    return int(icon::palette.size());
}

template <std::size_t N> QImage imageFrom(const std::array<std::string_view, N>& art) {
    QImage image(N, N, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (const icon::PaletteColour& colour : icon::palette)
        colours.append(0xFF000000 | colour.rgb);
    // Must come last: '.' is no palette letter, so paletteIndex gives it 16, this entry's place.
    colours.append(qRgba(0, 0, 0, 0));
    // Set before the pixels, since setPixel refuses an index outside the table.
    image.setColorTable(colours);
    for (std::size_t y = 0; y < N; ++y)
        for (std::size_t x = 0; x < N; ++x)
            image.setPixel(int(x), int(y), uint(paletteIndex(art[y][x])));
    return image;
}

} // namespace

QImage iconImage(int size) { return size >= 32 ? imageFrom(icon::art32) : imageFrom(icon::art16); }

// QPixmap needs the QGuiApplication to exist already.
QIcon windowIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(iconImage(16)));
    icon.addPixmap(QPixmap::fromImage(iconImage(32)));
    return icon;
}

} // namespace tavrin
