// The About window's scenarios, run through a driver (see form1_scenario_runs.h). With the
// About window open, the driver offers:
//   text(name), font(name), textColour(name)   what a control shows, and how
//   lineBreak                                  the line break the toolkit's labels use
//   moveOver(name), moveToBackground()         move the pointer there, no button pressed
//   click(name), rightClick(name)              a full click on the control's centre
//   commands()                                 the commands the launcher was asked to start
//   isShown()                                  whether the About window is still shown
//   pressEscape()                              Escape, with the focus where the window put it
//   windowPlace()                              its rectangle on the screen, in pixels
//   place(name), dpi()                         as for the main window
#pragma once

#include "mismatches.h"
#include "pixel_places.h"
#include "uberf_description.h"
#include "uberf_scenarios.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace tavrin::scenarios::uberf {

// A control's font, as the driver reads it.
struct ShownFont {
    std::string family;
    int pointSize;
    bool bold;
    bool italic;
    friend bool operator==(const ShownFont& s, const Font& f) {
        return s.family == f.family && s.pointSize == f.pointSize && s.bold == f.bold &&
               s.italic == f.italic;
    }
};
inline std::ostream& operator<<(std::ostream& out, const ShownFont& f) {
    return out << Font{f.family, f.pointSize, f.bold, f.italic};
}

// At 100 %: at its fixed place from the screen's corner, with the described size.
template <typename Driver> Mismatches placeOnTheScreen(Driver& d) {
    Mismatches m;
    m.in("the About window");
    const TwipsPoint at = *tavrin::uberf::window.place;
    const TwipsSize size = tavrin::uberf::window.clientSize;
    m.expectEqual(d.windowPlace(),
                  PixelRect{pixelsFromTwips(at.left), pixelsFromTwips(at.top),
                            pixelsFromTwips(size.width), pixelsFromTwips(size.height)},
                  "its place");
    return m;
}

template <typename Driver> Mismatches layout(Driver& d) {
    Mismatches m;
    const int dpi = d.dpi();
    m.in("at ", dpi, " dpi");
    for (const ControlDescription& c : tavrin::uberf::window.controls)
        m.expectEqual(d.place(c.name), pixelPlace(c.place, dpi), c.name);
    return m;
}

template <typename Driver> Mismatches itsTexts(Driver& d) {
    Mismatches m;
    m.in("texts");
    for (const ShownText& shown : texts)
        m.expectEqual(d.text(shown.control), shown.text, shown.control);

    const std::string text = d.text(notice);
    std::vector<std::string> lines;
    for (std::size_t from = 0;;) {
        const std::size_t to = text.find(d.lineBreak, from);
        lines.push_back(text.substr(from, to - from));
        if (to == std::string::npos)
            break;
        from = to + d.lineBreak.size();
    }
    m.expectEqual(lines.size(), std::size_t(noticeLines), "the notice's lines");
    m.expect(lines.front().find(noticeYear) != std::string::npos, "the year in the first line");
    m.expectEqual(lines.back(), noticeLastLine, "the notice's last line");

    m.expectEqual(d.font(title), titleFont, "the title's font");
    return m;
}

// The window's links.
inline std::vector<std::string_view> links() {
    std::vector<std::string_view> found;
    for (const ControlDescription& c : tavrin::uberf::window.controls)
        if (c.link)
            found.push_back(c.name);
    return found;
}

// Every link in its expected colour: black if in `blackLinks`, else blue.
template <typename Driver>
void expectLinkColours(Driver& d, std::span<const std::string_view> blackLinks, Mismatches& m) {
    for (std::string_view link : links()) {
        const bool isBlack =
            std::find(blackLinks.begin(), blackLinks.end(), link) != blackLinks.end();
        m.expectEqual(d.textColour(link), isBlack ? black : blue, link);
    }
}

template <typename Driver> void moveAs(Driver& d, const Move& move) {
    if (move.over == Over::Background)
        d.moveToBackground();
    else
        d.moveOver(move.control);
}

// The pointer walk, then each link in turn with the pointer on it and then on the background.
template <typename Driver> Mismatches linksChangeColourUnderThePointer(Driver& d) {
    Mismatches m;
    m.in("at open");
    expectLinkColours(d, {}, m);
    int step = 0;
    for (const Move& move : walk) {
        m.in("move ", ++step, " over ",
             move.over == Over::Background ? "the background" : move.control);
        moveAs(d, move);
        expectLinkColours(d, move.black, m); // empty entries name no link
    }
    for (std::string_view link : links()) {
        m.in("the pointer on ", link);
        d.moveOver(link);
        expectLinkColours(d, std::span(&link, 1), m);
        m.in("the pointer on the background after ", link);
        d.moveToBackground();
        expectLinkColours(d, {}, m);
    }
    return m;
}

template <typename Driver> Mismatches eachLinkClickStartsOneCommand(Driver& d) {
    Mismatches m;
    std::size_t expected = 0;
    for (const Click& click : clicks) {
        m.in(click.button == Button::Left ? "a click on " : "a right click on ", click.control);
        if (click.button == Button::Left)
            d.click(click.control);
        else
            d.rightClick(click.control);
        if (startsACommand(click))
            ++expected;
        const auto& commands = d.commands();
        m.expectEqual(commands.size(), expected, "commands started");
        if (startsACommand(click) && commands.size() == expected) {
            m.expectEqual(commands.back().program, commandProgram, "the program");
            m.expectEqual(commands.back().argument, *click.argument, "the argument");
            m.expectEqual(commands.back().windowStyle, commandWindowStyle, "the window style");
        }
        m.expect(d.isShown(), "the About window shown");
    }
    m.in("the links");
    for (std::string_view link : links()) {
        const bool clicked = std::any_of(std::begin(clicks), std::end(clicks), [&](const Click& c) {
            return c.control == link && startsACommand(c);
        });
        m.expect(clicked,
                 std::string(link) + " clicked by the scenario, with the address it opens");
    }
    return m;
}

// Escape closes the window like OK and starts nothing. Run it last: the window is gone after.
template <typename Driver> Mismatches escapeClosesIt(Driver& d) {
    Mismatches m;
    m.in("Escape");
    m.expect(d.isShown(), "the About window shown before");
    d.pressEscape();
    m.expect(!d.isShown(), "the About window closed");
    m.expectEqual(d.commands().size(), std::size_t(0), "commands started");
    return m;
}

} // namespace tavrin::scenarios::uberf
