// What the About window does, as both front ends must do it: where it stands, what it shows,
// how its links change colour under the pointer and what a click on them starts.
#pragma once

#include "colour.h"
#include "link_colours.h"

#include <optional>
#include <ostream>
#include <string_view>

namespace tavrin {

inline std::ostream& operator<<(std::ostream& out, Colour c) {
    return out << "rgb(" << c.red() << "," << c.green() << "," << c.blue() << ")";
}

} // namespace tavrin

namespace tavrin::scenarios::uberf {

// What the window is opened with; the address has a comma and a space, which must stay inside
// the one argument of the command that opens it.
inline constexpr std::string_view authorName = "Erika Mustermann";
inline constexpr std::string_view mailAddress = "erika@example.org";
inline constexpr std::string_view homepageAddress = "https://www.example.org/a,b c";

struct ShownText {
    std::string_view control;
    std::string_view text;
};
inline constexpr ShownText texts[] = {
    {"Label1", "Tavrin Einheitenumrechner"},
    {"Label3", "®"},
    {"Label4", "Progammiert von:"}, // spelt so on purpose, as the window has always shown it
    {"Label5", authorName},
    {"Label8", "Homepage:"},
    {"Label9", homepageAddress},
    {"Command1", "OK"},
};

// Label2's notice: three lines, the year in the first, the disclaimer last.
inline constexpr std::string_view notice = "Label2";
inline constexpr int noticeLines = 3;
inline constexpr std::string_view noticeYear = "2026";
inline constexpr std::string_view noticeLastLine = "Alle Angaben ohne Gewähr.";

struct Font {
    std::string_view family;
    int pointSize;
    bool bold;
    bool italic;
    friend constexpr bool operator==(const Font&, const Font&) = default;
};
inline std::ostream& operator<<(std::ostream& out, const Font& f) {
    return out << f.family << " " << f.pointSize << (f.bold ? " bold" : "")
               << (f.italic ? " italic" : "");
}
inline constexpr std::string_view title = "Label1";
inline constexpr Font titleFont{"Arial", 12, true, true};

// One walk of the pointer over the window: each step starts from the colours the one before
// left. A link turns black under the pointer and both turn blue again only on the background.
enum class Over { Background, Control };
struct Move {
    Over over;
    std::string_view control; // for Over::Control
    Colour author;            // Label5 after the move
    Colour homepage;          // Label9
};
inline constexpr Colour blue = colour::blue;
inline constexpr Colour black = colour::black;
inline constexpr Move walk[] = {
    {Over::Control, "Label5", black, blue},
    {Over::Background, {}, blue, blue},
    {Over::Control, "Label9", blue, black},
    {Over::Control, "Label8", blue, black},   // another label: nothing changes
    {Over::Control, "Command1", blue, black}, // nor the button
    {Over::Control, "Label5", black, black},
    {Over::Background, {}, blue, blue},
};
static_assert(linkColoursAtOpen == LinkColours{blue, blue});

// The clicks on the window, one after another, and the command each starts (through
// explorer.exe, in a normal window) or none.
enum class Button { Left, Right };
struct Click {
    std::string_view control;
    Button button;
    std::optional<std::string_view> argument;
};
inline constexpr std::string_view commandProgram = "explorer.exe";
inline constexpr int commandWindowStyle = 2;
inline constexpr std::string_view mailLink = "mailto:erika@example.org";
inline constexpr Click clicks[] = {
    {"Label5", Button::Left, mailLink},
    {"Label9", Button::Left, homepageAddress},
    {"Label4", Button::Left, std::nullopt}, // a label that is no link
    {"Label5", Button::Right, std::nullopt},
};

} // namespace tavrin::scenarios::uberf
