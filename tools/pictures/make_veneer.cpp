// Paints the About window's background, a light wood-grain veneer of 411 × 394 pixels, and
// writes it as a JPEG. Everything comes from a fixed hash, so every run paints the same picture.
//   make_veneer OUTPUT.jpg

#include "veneer.h"

#include <QString>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_veneer OUTPUT.jpg\n");
        return 2;
    }
    if (!tavrin::paintVeneer(411, 394).save(QString::fromLocal8Bit(argv[1]), "JPG", 90)) {
        std::fprintf(stderr, "make_veneer: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
