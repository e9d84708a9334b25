// The About window: borderless, at a fixed place, over a veneer picture; the author's name and
// the homepage are links.
#pragma once

#include "form_description.h"

#include <array>

namespace tavrin::uberf {

// Control IDs on Windows, and what the window's handlers call the controls.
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

// The notice breaks where it is meant to, whatever the font: two lines of rights, one disclaimer.
inline constexpr std::string_view rightsNotice = "Copyright © 2026 Tavrin\n"
                                                 "Alle Rechte vorbehalten.\n"
                                                 "Alle Angaben ohne Gewähr.";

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
     .text = "®",
     .tabIndex = 2,
     .centred = true,
     // Nine pixels square at 96 dots per inch: a font of its own, small enough to fit.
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
     .textFrom = TextFrom::AuthorName,
     .tabIndex = 4,
     .textColour = colour::blue,
     .clickable = true,
     .cursor = Cursor::Hand,
     .role = AccessibleRole::Link,
     .accessibleDescription = "Schreibt eine E-Mail an ",
     .descriptionEndsWith = TextFrom::EmailAddress},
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
     .textFrom = TextFrom::HomepageAddress,
     .tabIndex = 6,
     .textColour = colour::blue,
     .clickable = true,
     .cursor = Cursor::Hand,
     .role = AccessibleRole::Link,
     .accessibleDescription = "Öffnet die Homepage"},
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
    // Above the main window, with no task-bar button, and the user cannot move it.
    .frame = {.border = WindowBorder::None,
              .toolWindow = true,
              .inTaskBar = false,
              .movable = false},
    .firstFocus = "Command1",
    .accessibleName = "Über Tavrin Einheitenumrechner",
    // Escape closes it as OK does, wherever the focus is.
    .escapeClicks = "Command1",
};

} // namespace tavrin::uberf
