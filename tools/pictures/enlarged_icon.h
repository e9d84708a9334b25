// The window icon's pixel art at a larger size, enlarged without smoothing, so that the art's
// pixels stay squares of its sixteen colours (for 48 pixels, every other pixel doubled).
#pragma once

#include <QImage>

namespace tavrin {

// The icon at SIZE pixels square, from the 16-pixel art below 32 and the 32-pixel art from 32 on,
// in its palette with the transparent index 16.
QImage enlargedIcon(int size);

} // namespace tavrin
