// The program's window icon, built from its pixel art: no file to read, nothing to decode.
#pragma once

#include <QIcon>
#include <QImage>

namespace tavrin {

// The 32×32 image for size 32 and up, else the 16×16 one. Indexed colours; index 16 is
// transparent.
QImage iconImage(int size);

QIcon windowIcon();

} // namespace tavrin
