// The colours of a window's links: each shows its row's text colour at open, turns to its
// colour under the pointer while the pointer is on it, and to its own again only when the
// pointer reaches the window's background; moves over any other control change nothing, since
// no other control handles them. Which moves these are, the window's handler rows say.
#pragma once

#include "colour.h"
#include "form_description.h"

#include <span>
#include <string_view>
#include <vector>

namespace tavrin {

struct LinkColour {
    const ControlDescription* link;
    Colour colour;
};

class LinkColours {
public:
    // As the window opens: every link in its row's text colour.
    explicit LinkColours(const WindowDescription& window);

    // The pointer on the link: the link in its colour under the pointer.
    void pointerOn(std::string_view link);
    // The pointer on the window's background: every link in its own colour again.
    void pointerOnBackground();

    // The window's links in the order of their rows, each with its colour now.
    std::span<const LinkColour> links() const { return colours; }

private:
    std::vector<LinkColour> colours;
};

} // namespace tavrin
