// The About window's background: the veneer JPEG among the program's resources, decoded by the
// Windows Imaging Component.
#pragma once

#include <windows.h>

namespace tavrin::win32 {

// A 32-bit top-down bitmap of the picture at its own size, or null when it could not be read.
// The caller deletes it.
HBITMAP loadVeneerPicture();

// The picture drawn at another size, for a DPI above 96. The caller deletes it.
HBITMAP scaledPicture(HBITMAP picture, SIZE size);

} // namespace tavrin::win32
