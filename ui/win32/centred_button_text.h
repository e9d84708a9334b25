// Push buttons whose one line of text stands in their middle: the button centres its text by
// the widths the font reports, but Wine draws some sizes of its fonts (those it has as
// bitmaps) narrower or wider than it reports them, which leaves the text off the middle (11
// pixels at 120 dots per inch). Where the text's ink stands more than a pixel off, the ink the
// button has drawn is moved into the middle; elsewhere nothing changes.
#pragma once

#include "text_ink.h"

#include <windows.h>

#include <commctrl.h>

#include <memory>

namespace tavrin::win32 {

class CentredButtonText {
public:
    // What the button's window answers to the button's NM_CUSTOMDRAW: before the button draws
    // its text, its face is copied; once it has, what differs from the copy is its ink.
    LRESULT onCustomDraw(const NMCUSTOMDRAW& draw);

private:
    std::unique_ptr<PixelCopy> face; // during a paint
};

} // namespace tavrin::win32
