#include "centred_button_text.h"

#include <cstdlib>
#include <optional>

namespace tavrin::win32 {
namespace {

// The columns in which the drawn copy differs from the face.
std::optional<InkColumns> inkBetween(const PixelCopy& face, const PixelCopy& drawn) {
    return columnsInked(face.width(), face.height(),
                        [&](int x, int y) { return face.at(x, y) != drawn.at(x, y); });
}

// The ink moved `by` columns to the left over the face, and shown.
void moveInk(HDC dc, const PixelCopy& face, PixelCopy& drawn, int by) {
    for (int y = 0; y < face.height(); ++y) {
        // From the left when the ink moves left, so that each pixel is read before it is set.
        for (int step = 0; step < face.width(); ++step) {
            const int x = by > 0 ? step : face.width() - 1 - step;
            const int from = x + by;
            const bool ink =
                from >= 0 && from < face.width() && face.at(from, y) != drawn.at(from, y);
            drawn.set(x, y, ink ? drawn.at(from, y) : face.at(x, y));
        }
    }
    drawn.putBack(dc);
}

} // namespace

LRESULT CentredButtonText::onCustomDraw(const NMCUSTOMDRAW& draw) {
    RECT client{};
    GetClientRect(draw.hdr.hwndFrom, &client);
    switch (draw.dwDrawStage) {
    case CDDS_PREPAINT:
        face = std::make_unique<PixelCopy>(draw.hdc, client);
        return face->made() ? CDRF_NOTIFYPOSTPAINT : CDRF_DODEFAULT;
    case CDDS_POSTPAINT: {
        const std::unique_ptr<PixelCopy> before = std::move(face);
        if (!before || !before->made())
            break;
        PixelCopy drawn(draw.hdc, client);
        if (!drawn.made())
            break;
        if (const std::optional<InkColumns> ink = inkBetween(*before, drawn)) {
            const int left = ink->first, right = before->width() - 1 - ink->last;
            if (std::abs(left - right) > 1)
                moveInk(draw.hdc, *before, drawn, (left - right) / 2);
        }
        break;
    }
    }
    return CDRF_DODEFAULT;
}

} // namespace tavrin::win32
