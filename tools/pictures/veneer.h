// A light wood-grain veneer, painted from a fixed hash: every run paints the same picture, and
// a smaller one is the top-left corner of a larger one.
#pragma once

#include <QImage>

namespace tavrin {

QImage paintVeneer(int width, int height);

} // namespace tavrin
