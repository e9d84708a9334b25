// The About window: borderless, at a fixed place, over a veneer picture. The author's name and
// the homepage are links. To add a link, add its control (with an ID) and its two handler rows.
#pragma once

#include "event_handlers.h"
#include "form_description.h"
#include "layout_checks.h"

#include <array>

namespace tavrin::uberf {

// The Windows control IDs.
enum : int {
    Label1 = 201,
    Label2 = 202,
    Label3 = 203,
    Label4 = 204,
    Label5 = 205,
    Label8 = 208,
    Label9 = 209,
    Command1 = 210,
};

// Explicit line breaks, so the notice breaks the same with any font. The licence line (MIT, see
// LICENSE) is kept no wider than the disclaimer, so it never shrinks the window's font.
inline constexpr std::string_view rightsNotice = "Copyright © 2026 Tavrin\n"
                                                 "Freie Software, MIT-Lizenz.\n"
                                                 "Alle Angaben ohne Gewähr.";

// The links pass their address to the system's file browser, which opens it with the
// registered program.
constexpr LinkDescription fileBrowserLink(std::string_view addressBefore, Setting address) {
    return {.program = "explorer.exe", .addressBefore = addressBefore, .address = address};
}

inline constexpr auto controls = std::to_array<ControlDescription>({
    {.name = "Label1",
     .id = Label1,
     .kind = ControlKind::Label,
     .place = {120, 120, 3252, 252},
     .text = "Tavrin Einheitenumrechner",
     .tabIndex = 0,
     .font = FontDescription{"Arial", 12, true, true}},
    {.name = "Label2",
     .id = Label2,
     .kind = ControlKind::Label,
     .place = {240, 480, 2172, 612},
     .text = rightsNotice,
     .tabIndex = 1},
    {.name = "Label3",
     .id = Label3,
     .kind = ControlKind::Label,
     .place = {3360, 120, 132, 132},
     .standsOn = "Label1", // the mark at the end of the program's name
     .text = "®",
     .tabIndex = 2,
     .centred = true,
     // Only nine pixels square at 96 dpi, so it needs its own, smaller font.
     .fitsAlone = true},
    {.name = "Label4",
     .id = Label4,
     .kind = ControlKind::Label,
     .place = {360, 1200, 1332, 252},
     .text = "Progammiert von:",
     .tabIndex = 3},
    {.name = "Label5",
     .id = Label5,
     .kind = ControlKind::Label,
     .place = {360, 1560, 1932, 252},
     .textFrom = &AboutSettings::authorName,
     .tabIndex = 4,
     .textColour = colour::blue,
     .clickable = true,
     .cursor = Cursor::Hand,
     .role = AccessibleRole::Link,
     .accessibleDescription = "Schreibt eine E-Mail an ",
     .descriptionEndsWith = &AboutSettings::emailAddress,
     .link = fileBrowserLink("mailto:", &AboutSettings::emailAddress)},
    {.name = "Label8",
     .id = Label8,
     .kind = ControlKind::Label,
     .place = {360, 1920, 1572, 252},
     .text = "Homepage:",
     .tabIndex = 5},
    {.name = "Label9",
     .id = Label9,
     .kind = ControlKind::Label,
     .place = {360, 2160, 2412, 252},
     .standsOn = "Label8", // just below its heading, overlapping it by a pixel
     .textFrom = &AboutSettings::homepageAddress,
     .tabIndex = 6,
     .textColour = colour::blue,
     .clickable = true,
     .cursor = Cursor::Hand,
     .role = AccessibleRole::Link,
     .accessibleDescription = "Öffnet die Homepage",
     .link = fileBrowserLink({}, &AboutSettings::homepageAddress)},
    {.name = "Command1",
     .id = Command1,
     .kind = ControlKind::Button,
     .place = {1080, 2520, 1572, 252},
     .text = "OK",
     .tabIndex = 7,
     .accessibleDescription = "Schließt dieses Fenster"},
});

inline constexpr WindowDescription window{
    .name = "Uberf",
    .caption = {},
    .clientSize = {3804, 2940},
    .place = TwipsPoint{3204, 2256},
    .controls = controls,
    .backgroundPicture = true,
    // Stays above the main window, has no task-bar button, and cannot be moved.
    .frame = {.border = WindowBorder::None,
              .toolWindow = true,
              .inTaskBar = false,
              .movable = false},
    .firstFocus = "Command1",
    .accessibleName = "Über Tavrin Einheitenumrechner",
    // Escape closes it like OK, wherever the focus is.
    .escapeClicks = "Command1",
};

// What the window's handlers do.
enum class Action {
    ShowLinksAtRest,   // every link back in its own colour
    ShowPointerOnLink, // the link in its underPointer colour
    OpenLink,          // starts the link's command; a message if it cannot
    Close,             // unloads the window; the main window is unchanged
};

inline constexpr auto handlers = std::to_array<EventHandler<Action>>({
    {"Uberf", Event::MouseMove, Action::ShowLinksAtRest},
    {"Label5", Event::MouseMove, Action::ShowPointerOnLink},
    {"Label9", Event::MouseMove, Action::ShowPointerOnLink},
    {"Label5", Event::Click, Action::OpenLink},
    {"Label9", Event::Click, Action::OpenLink},
    {"Command1", Event::Click, Action::Close},
});
static_assert(layoutFits<window>());
static_assert(handlersFit(window, handlers));

// Only links have OpenLink (on Click) and ShowPointerOnLink (on MouseMove) rows.
constexpr bool linksHandledAsLinks() {
    for (const EventHandler<Action>& handler : handlers) {
        const bool onLink = handler.control != window.name && control(window, handler.control).link;
        const bool linkAction =
            handler.action == Action::OpenLink || handler.action == Action::ShowPointerOnLink;
        if (onLink != linkAction)
            throw "a link's rows open it (Click) and show the pointer on it (MouseMove); no other "
                  "row does";
        if (onLink && (handler.event == Event::Click) != (handler.action == Action::OpenLink))
            throw "a link opens on its Click and shows the pointer on it on its MouseMove";
    }
    return true;
}
static_assert(linksHandledAsLinks());

} // namespace tavrin::uberf
