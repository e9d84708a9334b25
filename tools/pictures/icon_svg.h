// The icon's pixel art as an SVG for icon themes: each row's runs of one colour as squares on
// the art's grid, so it shows the same design as the pixel icons at any size.
#pragma once

#include <QByteArray>

namespace tavrin {

QByteArray iconSvg();

} // namespace tavrin
