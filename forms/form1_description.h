// The main window: the input row at the top, the convert label between the rows, the output row
// below it, the About button across the bottom.
#pragma once

#include "form_description.h"

#include <array>

namespace tavrin::form1 {

// Control IDs on Windows, and what the window's handlers call the controls.
enum : int { Text1 = 101, Combo1 = 102, Label1 = 103, Text2 = 104, Combo2 = 105, Command1 = 106 };

inline constexpr std::array<ControlDescription, 6> controls{{
    {.name = "Text1",
     .id = Text1,
     .kind = ControlKind::TextBox,
     .place = {240, 120, 1692, 285},
     .text = "1",
     .tabIndex = 3},
    {.name = "Combo1",
     .id = Combo1,
     .kind = ControlKind::ComboBox,
     .place = {2040, 120, 1215, 288},
     .tabIndex = 0},
    {.name = "Label1",
     .id = Label1,
     .kind = ControlKind::Label,
     .place = {1320, 600, 972, 492},
     .text = "Umwandeln in",
     .tabIndex = 2,
     .background = colour::lightGrey,
     .centred = true,
     .wordWrap = true,
     .border = true},
    {.name = "Text2",
     .id = Text2,
     .kind = ControlKind::TextBox,
     .place = {240, 1200, 1692, 285},
     .text = "1",
     .tabIndex = 4,
     .enabled = false},
    {.name = "Combo2",
     .id = Combo2,
     .kind = ControlKind::ComboBox,
     .place = {2040, 1200, 1215, 288},
     .tabIndex = 1},
    {.name = "Command1",
     .id = Command1,
     .kind = ControlKind::Button,
     .place = {120, 1560, 3252, 252},
     .text = "Über dieses Programm",
     .tabIndex = 5},
}};

inline constexpr WindowDescription window{
    .name = "Form1",
    .caption = "Tavrin Einheitenumrechner",
    .clientSize = {3480, 1896},
    .place = std::nullopt,
    .controls = controls,
};

// The caption of the program's message boxes.
inline constexpr std::string_view applicationTitle = "Tavrin Einheitenumrechner Beta";

} // namespace tavrin::form1
