// The icon's pixel art as a scalable SVG for icon themes: each row's runs of one colour as
// squares of the art's grid, so that it shows the same design as the pixel icons at any size.
#pragma once

#include <QByteArray>

namespace tavrin {

QByteArray iconSvg();

} // namespace tavrin
