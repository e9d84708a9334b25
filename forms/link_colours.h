// The colours of a window's links. A link starts in its text colour and takes its underPointer
// colour when the pointer is on it. It goes back only when the pointer reaches the window's
// background: other controls do not handle pointer moves, so they change nothing.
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
    // Every link in its own text colour, as when the window opens.
    explicit LinkColours(const WindowDescription& window);

    void pointerOn(std::string_view link);
    // Every link back in its own colour.
    void pointerOnBackground();

    // The links in description order, each with its current colour.
    std::span<const LinkColour> links() const { return colours; }

private:
    std::vector<LinkColour> colours;
};

} // namespace tavrin
