/*
 * Keeps an entry for each link, pointing at its row, so the window's controls must outlive this
 * object.
 */
#include "link_colours.h"

namespace tavrin {

LinkColours::LinkColours(const WindowDescription& window) {
    for (const ControlDescription& c : window.controls)
        if (c.link)
            colours.push_back({&c, *c.textColour});
}

// Other links keep their colours: two can show the pointer's until it reaches the background.
void LinkColours::pointerOn(std::string_view link) {
    for (LinkColour& shown : colours)
        if (shown.link->name == link)
            shown.colour = shown.link->link->underPointer;
}

void LinkColours::pointerOnBackground() {
    for (LinkColour& shown : colours)
        shown.colour = *shown.link->textColour;
}

} // namespace tavrin
