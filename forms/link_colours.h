// The About window's two links change colour under the pointer: a link turns black while the
// pointer is on it, and both turn blue again only when the pointer reaches the window's
// background. Moves over any other control change nothing, since no other control handles them.
#pragma once

#include "colour.h"
#include "uberf_description.h"

namespace tavrin {

enum class PointerOver { Background, AuthorLink, HomepageLink, OtherControl };

struct LinkColours {
    Colour author;   // Label5
    Colour homepage; // Label9
    friend constexpr bool operator==(LinkColours, LinkColours) = default;
};

// The colours the table gives the links.
inline constexpr LinkColours linkColoursAtOpen{
    *control(uberf::window, "Label5").textColour,
    *control(uberf::window, "Label9").textColour,
};

constexpr LinkColours linkColoursAfterMove(LinkColours now, PointerOver where) {
    switch (where) {
    case PointerOver::Background: return linkColoursAtOpen;
    case PointerOver::AuthorLink: return {colour::black, now.homepage};
    case PointerOver::HomepageLink: return {now.author, colour::black};
    case PointerOver::OtherControl: return now;
    }
    return now;
}

} // namespace tavrin
