// A window described apart from any toolkit, as both front ends build it: the window itself and
// each of its controls, with names, places in twips, texts, colours and tab order.
#pragma once

#include "about_settings.h"
#include "colour.h"
#include "twips.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tavrin {

enum class ControlKind {
    TextBox,  // single-line text box
    ComboBox, // drop-down combo box: an edit field with the list of all units
    Label,
    Button,
};

// Where a control's text comes from: the table, or one of the About window's settings.
enum class TextFrom { Table, AuthorName, HomepageAddress };

struct FontDescription {
    std::string_view family;
    int pointSize;
    bool bold;
    bool italic;
};

struct ControlDescription {
    std::string_view name; // objectName in Qt, and what tests and assistive tools find
    int id;                // the Windows control ID
    ControlKind kind;
    TwipsRect place;            // in the window's client area
    std::string_view text = {}; // UTF-8
    TextFrom textFrom = TextFrom::Table;
    int tabIndex = -1; // the place in the tab order; -1 takes no focus
    std::optional<Colour> textColour = {};
    std::optional<Colour> background = {}; // none: transparent for labels, the platform's else
    std::optional<FontDescription> font = {};
    bool centred = false;
    bool wordWrap = false; // a label's text may take more than one line, broken at words
    bool border = false;
    bool enabled = true;
};

struct WindowDescription {
    std::string_view name; // objectName in Qt; the window class on Windows adds a prefix
    std::string_view caption;
    TwipsSize clientSize;
    std::optional<TwipsPoint> place; // from the screen's top-left corner; none: the system's
    std::span<const ControlDescription> controls;
    bool backgroundPicture = false; // a picture the program draws fills the client area
};

// The control named so; a description without it is a mistake caught where it is built.
constexpr const ControlDescription& control(const WindowDescription& window,
                                            std::string_view name) {
    for (const ControlDescription& c : window.controls)
        if (c.name == name)
            return c;
    throw "no such control"; // in a constant expression: a compile error
}

// The window's controls in the order of their tab indices, those that take no focus last.
std::vector<const ControlDescription*> inTabOrder(const WindowDescription& window);

// Whether the control's text stands on a background the program fixes rather than on the
// desktop theme's: a label with a background colour of its own, or a transparent one over the
// window's picture.
constexpr bool onFixedBackground(const WindowDescription& window,
                                 const ControlDescription& control) {
    return control.kind == ControlKind::Label && (control.background || window.backgroundPicture);
}

// The colour the control's text is drawn in; none: the desktop theme's. A text on a fixed
// background keeps one whatever the theme, so that a dark or high-contrast theme's light text
// cannot vanish on it: its own, or else the windows' default text colour, black, which reads on
// the light grey and on the light wood.
constexpr std::optional<Colour> shownTextColour(const WindowDescription& window,
                                                const ControlDescription& control) {
    if (control.textColour)
        return control.textColour;
    if (onFixedBackground(window, control))
        return colour::defaultText;
    return std::nullopt;
}

// What the control shows (UTF-8): its text in the table, or the About window's setting it names.
std::string_view shownText(const ControlDescription& control, const AboutSettings& settings);

// Whether the control shows one of the About window's settings: a text of any length, which
// gets a font size of its own where it does not fit, so that it shrinks no other text.
constexpr bool showsSetting(const ControlDescription& control) {
    return control.textFrom != TextFrom::Table;
}

} // namespace tavrin
