// Where the windows' descriptions put the controls, in the pixels of a screen's density: what
// both front ends' tests expect, worked out from the twips as the front ends work them out.
#pragma once

#include "form1_description.h"
#include "twips.h"
#include "uberf_description.h"

#include <ostream>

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

// Left, top, width and height each rounded on their own.
constexpr PixelRect pixelPlace(TwipsRect place, int dpi) {
    return {pixelsFromTwips(place.left, dpi), pixelsFromTwips(place.top, dpi),
            pixelsFromTwips(place.width, dpi), pixelsFromTwips(place.height, dpi)};
}

constexpr PixelRect pixelPlace(const WindowDescription& window, std::string_view name, int dpi) {
    return pixelPlace(control(window, name).place, dpi);
}

// The place a toolkit shows at `dpi` when it lays its windows out at `layoutDpi` and scales
// them from there: Qt lays them out at 100 % and scales them, Windows lays them out anew at
// each density (layoutDpi == dpi).
constexpr PixelRect pixelPlace(TwipsRect place, int dpi, int layoutDpi) {
    const PixelRect laidOut = pixelPlace(place, layoutDpi);
    const int scale = dpi / layoutDpi;
    return {scale * laidOut.left, scale * laidOut.top, scale * laidOut.width,
            scale * laidOut.height};
}

// The two ways agree for every control of both windows at 200 %, so that both front ends show
// them at the same pixels; only the main window's client area, 126.4 pixels high at 100 %, is
// a pixel higher when laid out at 200 % than twice its height at 100 %.
constexpr bool twiceAsFarAtTwiceTheDensity(const WindowDescription& window) {
    for (const ControlDescription& c : window.controls)
        if (pixelPlace(c.place, 192, 96) != pixelPlace(c.place, 192))
            return false;
    return true;
}
static_assert(twiceAsFarAtTwiceTheDensity(tavrin::form1::window));
static_assert(twiceAsFarAtTwiceTheDensity(tavrin::uberf::window));

// A few places as a user measures them on the screen, so that a fault in the rounding shows
// here rather than in both front ends alike.
static_assert(pixelPlace(tavrin::form1::window, "Combo1", 96) == PixelRect{136, 8, 81, 19});
static_assert(pixelPlace(tavrin::form1::window, "Combo1", 144) == PixelRect{204, 12, 122, 29});
static_assert(pixelPlace(tavrin::form1::window, "Combo1", 192) == PixelRect{272, 16, 162, 38});
static_assert(pixelPlace(tavrin::form1::window, "Label1", 96) == PixelRect{88, 40, 65, 33});
static_assert(pixelPlace(tavrin::form1::window, "Command1", 96) == PixelRect{8, 104, 217, 17});
static_assert(pixelPlace(tavrin::form1::window, "Text1", 96) == PixelRect{16, 8, 113, 19});
static_assert(pixelPlace(tavrin::form1::window, "Combo2", 96) == PixelRect{136, 80, 81, 19});
static_assert(pixelPlace(tavrin::uberf::window, "Command1", 192) == PixelRect{144, 336, 210, 34});
static_assert(pixelsFromTwips(tavrin::form1::window.clientSize.width) == 232);
static_assert(pixelsFromTwips(tavrin::form1::window.clientSize.height) == 126);
static_assert(pixelsFromTwips(tavrin::uberf::window.clientSize.width) == 254);
static_assert(pixelsFromTwips(tavrin::uberf::window.clientSize.height) == 196);
static_assert(pixelsFromTwips(tavrin::uberf::window.place->left) == 214);
static_assert(pixelsFromTwips(tavrin::uberf::window.place->top) == 150);

} // namespace tavrin::scenarios
