// The About window's expected behaviour, for both front ends: its place, its texts, how the
// links change colour under the pointer, and what clicking them starts.
#pragma once

#include "colour.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string_view>

namespace tavrin {

inline std::ostream& operator<<(std::ostream& out, Colour c) {
    return out << "rgb(" << c.red() << "," << c.green() << "," << c.blue() << ")";
}

} // namespace tavrin

namespace tavrin::scenarios::uberf {

// The settings the window is opened with. The address has a comma and a space, which must stay
// inside the single argument of the command that opens it.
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
    // Misspelt on purpose, as the window has always shown it: do not fix.
    {"Label4", "Progammiert von:"},
    {"Label5", authorName},
    {"Label8", "Homepage:"},
    {"Label9", homepageAddress},
    {"Command1", "OK"},
};

// Label2's notice: three lines, the year in the first, the disclaimer in the last.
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

// One walk of the pointer over the window; each step starts from the colours the last one
// left. A link turns black under the pointer; links turn blue again only on the background;
// other controls change nothing. After each step the named links are black, the others blue
// (as all are at open).
enum class Over { Background, Control };
struct Move {
    Over over;
    std::string_view control; // for Over::Control
    std::array<std::string_view, 2> black;
};
inline constexpr Colour blue = colour::blue;
inline constexpr Colour black = colour::black;
inline constexpr Move walk[] = {
    {Over::Control, "Label4", {}}, // a label that is not a link, at open: no change
    {Over::Control, "Label5", {"Label5"}},
    {Over::Background, {}, {}},
    {Over::Control, "Label9", {"Label9"}},
    {Over::Control, "Label8", {"Label9"}},           // a label that is not a link: no change
    {Over::Control, "Command1", {"Label9"}},         // nor the button
    {Over::Control, "Label5", {"Label5", "Label9"}}, // the other link stays black
    {Over::Control, "Label1", {"Label5", "Label9"}},
    {Over::Background, {}, {}},
    {Over::Background, {}, {}},
};

// Clicks on the window, one after another, and the command each starts (through explorer.exe,
// minimized and with the focus), if any. Every link is clicked, with the address it opens.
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
    {"Label4", Button::Left, std::nullopt}, // a label that is not a link
    {"Label5", Button::Right, std::nullopt},
};

// Clicks with an address start a command; a right click starts none.
constexpr bool startsACommand(const Click& click) { return click.argument.has_value(); }
static_assert(std::ranges::all_of(clicks, [](const Click& click) {
    return !startsACommand(click) || click.button == Button::Left;
}));

// The number of clicks that start a command.
constexpr std::size_t commandsStarted() {
    return std::size_t(std::ranges::count_if(clicks, startsACommand));
}

} // namespace tavrin::scenarios::uberf
