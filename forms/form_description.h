// A toolkit-free description of a window and its controls, which both front ends build from:
// names, places in twips, texts, fonts, colours, tab order and accessibility texts.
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
    ComboBox, // drop-down combo box: an edit field plus the list of all units
    Label,
    Button,
};

// One of the About window's settings, as a member pointer: `&AboutSettings::homepageAddress`.
using Setting = std::string AboutSettings::*;

// The pointer's shape over a control.
enum class Cursor { Arrow, Hand };

// The role assistive technology is told; Default: the usual role for the control's kind.
enum class AccessibleRole { Default, Button, Link };

struct FontDescription {
    std::string_view family;
    int pointSize;
    bool bold;
    bool italic;
};

// What a click on a link starts: a program given a fixed prefix plus a setting (e.g. "mailto:"
// and the e-mail address), minimized and with the focus (about_links.h). The link shows
// underPointer while the pointer is on it, and its own text colour otherwise (link_colours.h).
struct LinkDescription {
    std::string_view program; // UTF-8
    std::string_view addressBefore;
    Setting address;
    Colour underPointer = colour::black;
};

struct ControlDescription {
    std::string_view name; // objectName in Qt; tests and assistive tools find it by this
    int id;                // the Windows control ID
    ControlKind kind;
    TwipsRect place; // in the window's client area
    // The control this one deliberately overlaps; no other controls may overlap.
    std::string_view standsOn = {};
    std::string_view text = {}; // UTF-8
    Setting textFrom = nullptr; // the setting shown instead of the text
    int tabIndex = -1;          // the place in the tab order; -1 takes no focus
    std::optional<Colour> textColour = {};
    std::optional<Colour> background = {}; // none: transparent labels, platform default otherwise
    std::optional<FontDescription> font = {};
    bool centred = false;
    bool wordWrap = false; // a label's text may wrap at words onto several lines
    bool border = false;
    bool enabled = true;
    // A label that reports clicks and pointer moves to its window.
    bool clickable = false;
    // Fit the font to this control alone, starting from the platform's font: for a box too
    // small for the shared font. (A setting's label is always fitted alone, from the shared
    // font; see showsSetting.)
    bool fitsAlone = false;
    Cursor cursor = Cursor::Arrow;
    AccessibleRole role = AccessibleRole::Default;
    // Empty: a label's or button's text is its name, as in every toolkit.
    std::string_view accessibleName = {};
    // What the control does, in one sentence; descriptionEndsWith is appended.
    std::string_view accessibleDescription = {};
    Setting descriptionEndsWith = nullptr;
    // Set for links: what a click starts.
    std::optional<LinkDescription> link = {};
    // A polite live region: screen readers read each new text even when the focus is
    // elsewhere. (Qt reports every text change through AT-SPI anyway; Windows must be told.)
    bool live = false;
};

enum class WindowBorder {
    Caption, // title bar with caption and close button, thin frame
    None,
};

// How the window sits among the desktop's windows. On Windows a borderless window cannot be
// moved: it has nothing to drag.
struct WindowFrame {
    WindowBorder border = WindowBorder::Caption;
    bool toolWindow = false; // belongs to another window and stays above it
    bool inTaskBar = true;
    bool movable = true;
};

struct WindowDescription {
    std::string_view name; // objectName in Qt; the window class on Windows adds a prefix
    std::string_view caption;
    TwipsSize clientSize;
    std::optional<TwipsPoint> place; // from the screen's top-left; none: the system chooses
    std::span<const ControlDescription> controls;
    bool backgroundPicture = false; // the program paints a picture over the client area
    WindowFrame frame = {};
    std::string_view firstFocus = {};     // the control focused when the window opens
    std::string_view accessibleName = {}; // empty: the caption
    std::string_view accessibleDescription = {};
    // The control clicked by Enter in a text box, or in a list's edit field while the list is
    // closed. Buttons and open lists keep their own Enter. No default button is set for this.
    std::string_view enterClicks = {};
    // The control clicked by Escape, wherever the focus is; none: Escape does nothing.
    std::string_view escapeClicks = {};
};

// Whether Enter in this kind of control runs the window's enterClicks.
constexpr bool entersText(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::ComboBox;
}

// Throw std::out_of_range for a missing control, or one of the wrong kind, naming the window
// and the control. Front ends and tests fail at once on these.
[[noreturn]] void throwNoSuchControl(std::string_view window, std::string_view control);
[[noreturn]] void throwOtherKindOfControl(std::string_view window, std::string_view control,
                                          std::string_view is, std::string_view asked);

// The control with this name. In a constant expression a wrong name is a compile error (at
// the call of throwNoSuchControl).
constexpr const ControlDescription& control(const WindowDescription& window,
                                            std::string_view name) {
    for (const ControlDescription& c : window.controls)
        if (c.name == name)
            return c;
    throwNoSuchControl(window.name, name);
}

// The controls in tab order; those without focus come last.
std::vector<const ControlDescription*> inTabOrder(const WindowDescription& window);

// Whether the control's text stands on a background the program sets, not the theme: a label
// with its own background colour, or a transparent label over the window's picture.
constexpr bool onFixedBackground(const WindowDescription& window,
                                 const ControlDescription& control) {
    return control.kind == ControlKind::Label && (control.background || window.backgroundPicture);
}

// The control's text colour; none: the theme's. Text on a fixed background always gets a
// colour (its own, else black), so a dark or high-contrast theme's light text cannot vanish
// on the light grey or the light wood.
constexpr std::optional<Colour> shownTextColour(const WindowDescription& window,
                                                const ControlDescription& control) {
    if (control.textColour)
        return control.textColour;
    if (onFixedBackground(window, control))
        return colour::defaultText;
    return std::nullopt;
}

// The control's text (UTF-8): its own, or the About setting it shows.
std::string_view shownText(const ControlDescription& control, const AboutSettings& settings);

// The control's accessible name (UTF-8): its accessibleName, else a label's or button's text;
// empty for a box or list without one.
std::string_view accessibleName(const ControlDescription& control, const AboutSettings& settings);

// The control's accessible description (UTF-8), with its setting appended.
std::string accessibleDescription(const ControlDescription& control, const AboutSettings& settings);

// The window's name to assistive technology (UTF-8).
constexpr std::string_view accessibleName(const WindowDescription& window) {
    return window.accessibleName.empty() ? window.caption : window.accessibleName;
}

// Whether the control shows an About setting. Such a text can be any length, so it gets its
// own font size when it does not fit, and shrinks no other text.
constexpr bool showsSetting(const ControlDescription& control) {
    return control.textFrom != nullptr;
}

// Whether Tab stops at the control. Labels take no focus unless they are links (so the
// keyboard can open them); disabled controls take none.
constexpr bool takesFocus(const ControlDescription& control) {
    const bool focusable = control.kind != ControlKind::Label || control.link.has_value();
    return control.tabIndex >= 0 && control.enabled && focusable;
}

} // namespace tavrin
