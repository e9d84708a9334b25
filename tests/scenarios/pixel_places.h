// The controls' places in pixels at a given density, computed from the twips the way the front
// ends compute them. Both front ends' tests expect these.
#pragma once

#include "form1_description.h"
#include "layout_checks.h"
#include "twips.h"
#include "uberf_description.h"

#include <cstddef>
#include <ostream>
#include <utility>

namespace tavrin::scenarios {

// The densities the windows are tested at: 100 % and 200 %.
inline constexpr int testedDpis[] = {96, 192};

struct PixelRect {
    int left;
    int top;
    int width;
    int height;
    friend constexpr bool operator==(PixelRect, PixelRect) = default;
};

inline std::ostream& operator<<(std::ostream& out, PixelRect r) {
    return out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

// Left, top, width and height each rounded separately.
constexpr PixelRect pixelPlace(TwipsRect place, int dpi) {
    return {pixelsFromTwips(place.left, dpi), pixelsFromTwips(place.top, dpi),
            pixelsFromTwips(place.width, dpi), pixelsFromTwips(place.height, dpi)};
}

constexpr PixelRect pixelPlace(const WindowDescription& window, std::string_view name, int dpi) {
    return pixelPlace(control(window, name).place, dpi);
}

// The place shown at `dpi` by a toolkit that lays windows out at `layoutDpi` and scales from
// there. Qt lays out at 100 % and scales; Windows lays out anew at each density
// (layoutDpi == dpi).
constexpr PixelRect pixelPlace(TwipsRect place, int dpi, int layoutDpi) {
    const PixelRect laidOut = pixelPlace(place, layoutDpi);
    const int scale = dpi / layoutDpi;
    return {scale * laidOut.left, scale * laidOut.top, scale * laidOut.width,
            scale * laidOut.height};
}

// At 200 % both ways give the same pixels for every control of both windows, so both front ends
// match. Only the main window's client area (126.4 pixels high at 100 %) is one pixel higher
// when laid out at 200 % than twice its height at 100 %.
// A row whose twips round otherwise fails here, named:
// TwiceAsFarAtTwiceTheDensity<ControlName<...>>.
template <typename Control, bool twiceAsFar> struct TwiceAsFarAtTwiceTheDensity {
    static_assert(twiceAsFar, "at 200 % this control's place is not twice its place at 100 %: "
                              "give it twips that round alike at both");
};

template <const WindowDescription& window, std::size_t... row>
constexpr bool twiceAsFarAtTwiceTheDensity(std::index_sequence<row...>) {
    return (sizeof(TwiceAsFarAtTwiceTheDensity<layout::NameOf<window, row>,
                                               pixelPlace(window.controls[row].place, 192, 96) ==
                                                   pixelPlace(window.controls[row].place, 192)>) +
            ...) > 0;
}

template <const WindowDescription& window> constexpr bool twiceAsFarAtTwiceTheDensity() {
    return twiceAsFarAtTwiceTheDensity<window>(std::make_index_sequence<window.controls.size()>{});
}
static_assert(twiceAsFarAtTwiceTheDensity<tavrin::form1::window>());
static_assert(twiceAsFarAtTwiceTheDensity<tavrin::uberf::window>());

// The About window's place on the screen and its client size, in pixels at `dpi`.
constexpr PixelRect aboutWindowPlace(int dpi) {
    const WindowDescription& about = tavrin::uberf::window;
    return pixelPlace(
        {about.place->left, about.place->top, about.clientSize.width, about.clientSize.height},
        dpi);
}

} // namespace tavrin::scenarios
