// A test-only window, described like the program's two: a control of each kind, plus a
// disabled box and an extra label. It shows that both front ends build any description, not
// only the program's windows. Both builder tests build it and take their expectations from here.
#pragma once

#include "about_settings.h"
#include "colour.h"
#include "form_description.h"
#include "test_about_settings.h"

#include <array>
#include <optional>

namespace tavrin::probe {

// The Windows control IDs.
enum : int { Number = 301, Units = 302, Result = 303, Note = 304, Link = 305, Ok = 306 };

inline constexpr auto rows = std::to_array<ControlDescription>({
    {.name = "Number",
     .id = Number,
     .kind = ControlKind::TextBox,
     .place = {120, 120, 1500, 285},
     .text = "7",
     .tabIndex = 1,
     .accessibleName = "Zahl"},
    {.name = "Units",
     .id = Units,
     .kind = ControlKind::ComboBox,
     .place = {1800, 120, 1215, 288},
     .tabIndex = 0,
     .accessibleName = "Einheit"},
    {.name = "Result",
     .id = Result,
     .kind = ControlKind::TextBox,
     .place = {1800, 600, 1215, 285},
     .text = "8",
     .enabled = false},
    {.name = "Note",
     .id = Note,
     .kind = ControlKind::Label,
     .place = {120, 600, 1500, 600},
     .text = "Ein Hinweis, der umbricht",
     .background = colour::lightGrey,
     .wordWrap = true},
    {.name = "Link",
     .id = Link,
     .kind = ControlKind::Label,
     .place = {120, 1300, 1500, 252},
     .textFrom = &AboutSettings::homepageAddress,
     .textColour = colour::blue,
     .clickable = true,
     .cursor = Cursor::Hand,
     .role = AccessibleRole::Link,
     .accessibleDescription = "Öffnet ",
     .descriptionEndsWith = &AboutSettings::homepageAddress},
    {.name = "Ok",
     .id = Ok,
     .kind = ControlKind::Button,
     .place = {120, 1600, 1500, 252},
     .text = "OK",
     .tabIndex = 2},
});

inline constexpr WindowDescription window{
    .name = "Probe",
    .caption = "Probefenster",
    .clientSize = {3480, 1896},
    .place = std::nullopt,
    .controls = rows,
    .firstFocus = "Units",
    .enterClicks = "Link",
    .escapeClicks = "Ok",
};

// The description of the named control.
constexpr const ControlDescription& row(std::string_view name) { return control(window, name); }

// The settings shown by the controls that show one.
inline const AboutSettings settings =
    aboutSettingsWith({{&AboutSettings::authorName, "Erika"},
                       {&AboutSettings::homepageAddress, "https://www.example.org/"}});

} // namespace tavrin::probe
