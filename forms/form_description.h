// A window described apart from any toolkit, as both front ends build it: the window itself (its
// frame, its first focus, what assistive technology calls it) and each of its controls, with
// names, places in twips, texts, fonts, colours, tab order and what assistive technology says.
#pragma once

#include "about_settings.h"
#include "colour.h"
#include "twips.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

enum class ControlKind {
    TextBox,  // single-line text box
    ComboBox, // drop-down combo box: an edit field with the list of all units
    Label,
    Button,
};

// One of the About window's settings, named by its member: `&AboutSettings::homepageAddress`.
using Setting = std::string AboutSettings::*;

// The pointer's shape over a control.
enum class Cursor { Arrow, Hand };

// What assistive technology is told a control is; Default: what its kind is anyway.
enum class AccessibleRole { Default, Button, Link };

struct FontDescription {
    std::string_view family;
    int pointSize;
    bool bold;
    bool italic;
};

// What a link starts when it is clicked: a program given an address, which is a setting after a
// fixed beginning (an e-mail address after "mailto:"), shown minimized and given the focus
// (about_links.h). A link shows its row's text colour at open, the colour under the pointer
// while the pointer is on it, and its own again once the pointer reaches the window's background
// (link_colours.h); the window's handler rows say which moves do that (event_handlers.h).
struct LinkDescription {
    std::string_view program; // UTF-8
    std::string_view addressBefore;
    Setting address;
    Colour underPointer = colour::black;
};

struct ControlDescription {
    std::string_view name; // objectName in Qt, and what tests and assistive tools find
    int id;                // the Windows control ID
    ControlKind kind;
    TwipsRect place; // in the window's client area
    // The control this one is meant to stand on, overlapping it; no other two controls overlap.
    std::string_view standsOn = {};
    std::string_view text = {}; // UTF-8
    Setting textFrom = nullptr; // the setting shown instead of the text
    int tabIndex = -1;          // the place in the tab order; -1 takes no focus
    std::optional<Colour> textColour = {};
    std::optional<Colour> background = {}; // none: transparent for labels, the platform's else
    std::optional<FontDescription> font = {};
    bool centred = false;
    bool wordWrap = false; // a label's text may take more than one line, broken at words
    bool border = false;
    bool enabled = true;
    // A label that reports clicks and pointer moves to its window.
    bool clickable = false;
    // The font fitted to the control's box alone, from the platform's font down: a box too
    // small for the font the other texts share. A setting's label is fitted alone anyway
    // (showsSetting), from the shared font down.
    bool fitsAlone = false;
    Cursor cursor = Cursor::Arrow;
    AccessibleRole role = AccessibleRole::Default;
    // Empty: a label's or a button's text is its name, as every toolkit has it.
    std::string_view accessibleName = {};
    // What the control does, in a sentence; the setting it names is added at its end.
    std::string_view accessibleDescription = {};
    Setting descriptionEndsWith = nullptr;
    // What a click on the control starts, where it is a link.
    std::optional<LinkDescription> link = {};
    // Assistive technology tells each text the program writes into the control, though the
    // focus is elsewhere, once the user pauses: a polite live region. (Qt tells every text set
    // into a box, as AT-SPI's object:text-changed; Windows needs to be told which control.)
    bool live = false;
};

enum class WindowBorder {
    Caption, // a title bar with the caption and a close button, and a thin frame
    None,
};

// How the window stands among the desktop's windows. On Windows a window without a border is
// the one the user cannot move: it has nothing to be dragged by.
struct WindowFrame {
    WindowBorder border = WindowBorder::Caption;
    bool toolWindow = false; // a window of another window's, shown above it
    bool inTaskBar = true;
    bool movable = true;
};

struct WindowDescription {
    std::string_view name; // objectName in Qt; the window class on Windows adds a prefix
    std::string_view caption;
    TwipsSize clientSize;
    std::optional<TwipsPoint> place; // from the screen's top-left corner; none: the system's
    std::span<const ControlDescription> controls;
    bool backgroundPicture = false; // a picture the program draws fills the client area
    WindowFrame frame = {};
    std::string_view firstFocus = {};     // the control that has the focus when the window opens
    std::string_view accessibleName = {}; // empty: the caption
    std::string_view accessibleDescription = {};
    // The control whose click Enter runs in a text box or in a list's edit field while its
    // list is closed (a button takes its own Enter, an open list picks its entry); none:
    // Enter does nothing there. No button becomes the default button for it.
    std::string_view enterClicks = {};
    // The control whose click Escape runs, wherever the focus is in the window; none: Escape
    // does nothing.
    std::string_view escapeClicks = {};
};

// Whether Enter in a control of the kind runs the window's enterClicks: a text box, or a list's
// edit field.
constexpr bool entersText(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::ComboBox;
}

// A lookup of a control that the window does not have, or that is not of the kind asked for, as
// both front ends and their tests fail at once: std::out_of_range, naming the window and the
// control (and what it is and what was asked for).
[[noreturn]] void throwNoSuchControl(std::string_view window, std::string_view control);
[[noreturn]] void throwOtherKindOfControl(std::string_view window, std::string_view control,
                                          std::string_view is, std::string_view asked);

// The control named so; a description without it is a mistake caught where it is built (in a
// constant expression, a compile error at the call of throwNoSuchControl).
constexpr const ControlDescription& control(const WindowDescription& window,
                                            std::string_view name) {
    for (const ControlDescription& c : window.controls)
        if (c.name == name)
            return c;
    throwNoSuchControl(window.name, name);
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

// What assistive technology calls the control (UTF-8): its name in the table, or else the text a
// label or a button shows; a box or a list without one has none.
std::string_view accessibleName(const ControlDescription& control, const AboutSettings& settings);

// What assistive technology says the control does (UTF-8), with the setting it names.
std::string accessibleDescription(const ControlDescription& control, const AboutSettings& settings);

// The window's name to assistive technology (UTF-8).
constexpr std::string_view accessibleName(const WindowDescription& window) {
    return window.accessibleName.empty() ? window.caption : window.accessibleName;
}

// Whether the control shows one of the About window's settings: a text of any length, which
// gets a font size of its own where it does not fit, so that it shrinks no other text.
constexpr bool showsSetting(const ControlDescription& control) {
    return control.textFrom != nullptr;
}

// Whether the control is a stop of the tab order: Tab and Shift+Tab bring the focus to it. A
// label takes no focus unless it is a link, which the keyboard starts as a click does; a
// disabled control takes none.
constexpr bool takesFocus(const ControlDescription& control) {
    const bool focusable = control.kind != ControlKind::Label || control.link.has_value();
    return control.tabIndex >= 0 && control.enabled && focusable;
}

} // namespace tavrin
