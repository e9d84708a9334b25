// The program's window icon, built from its pixel art: no file to read, nothing to decode.
#pragma once

#include <QIcon>
#include <QImage>

namespace tavrin {

// The icon's image of 16 or 32 pixels square, in its sixteen colours; transparent pixels have
// the colour index 16.
QImage iconImage(int size);

QIcon windowIcon();

} // namespace tavrin
