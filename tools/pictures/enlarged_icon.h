// The window icon's pixel art enlarged without smoothing, so its pixels stay squares of its 16
// colours (for 48 pixels, every other pixel is doubled).
#pragma once

#include <QImage>

namespace tavrin {

// The icon at SIZE pixels square: from the 16-pixel art below 32, else from the 32-pixel art.
// Uses the art's palette; index 16 is transparent.
QImage enlargedIcon(int size);

} // namespace tavrin
