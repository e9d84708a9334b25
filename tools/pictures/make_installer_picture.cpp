// Paints the picture for the Windows installer's welcome and finish pages, instead of NSIS's
// own: the About window's veneer with the program's icon on it, at the pages' picture size at
// 96 DPI (164 × 314 pixels; NSIS stretches it at other densities). Writes it as the 24-bit BMP
// that NSIS takes.
//   make_installer_picture OUTPUT.bmp

#include "enlarged_icon.h"
#include "veneer.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>

namespace {

constexpr int width = 164;
constexpr int height = 314;
// The icon's 32-pixel art enlarged three times, centred across and a fifth of the way down.
constexpr int iconSize = 96;
constexpr int iconTop = 60;

QImage paintPicture() {
    QImage picture = tavrin::paintVeneer(width, height);
    QPainter painter(&picture);
    painter.drawImage((width - iconSize) / 2, iconTop, tavrin::enlargedIcon(iconSize));
    painter.end();
    return picture.convertToFormat(QImage::Format_RGB888);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_installer_picture OUTPUT.bmp\n");
        return 2;
    }
    if (!paintPicture().save(QString::fromLocal8Bit(argv[1]), "BMP")) {
        std::fprintf(stderr, "make_installer_picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
