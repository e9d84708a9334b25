/*
 * Copies palette indices without blending, so no new colour arises.
 */
#include "enlarged_icon.h"

#include "window_icon.h"

namespace tavrin {

QImage enlargedIcon(int size) {
    const QImage art = iconImage(size);
    QImage image(size, size, QImage::Format_Indexed8);
    image.setColorTable(art.colorTable());
    // From 32 to 48 pixels, x = 0, 1, 2 read art columns 0, 0, 1.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y,
                           uint(art.pixelIndex(x * art.width() / size, y * art.height() / size)));
    return image;
}

} // namespace tavrin
