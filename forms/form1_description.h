// The main window: input row on top, the convert label in the middle, output row below, the
// About button at the bottom. The boxes and lists have no caption, so their accessible names
// are set here.
#pragma once

#include "event_handlers.h"
#include "form_description.h"
#include "layout_checks.h"
#include "menu_entries.h"

#include <array>

namespace tavrin::form1 {

// The Windows control IDs.
enum : int { Text1 = 101, Combo1 = 102, Label1 = 103, Text2 = 104, Combo2 = 105, Command1 = 106 };

inline constexpr auto controls = std::to_array<ControlDescription>({
    {.name = "Text1",
     .id = Text1,
     .kind = ControlKind::TextBox,
     .place = {240, 120, 1692, 285},
     .text = "1",
     .tabIndex = 3,
     .accessibleName = "Zahl",
     .accessibleDescription = "Die Zahl, die umgerechnet wird, mit Komma vor den Nachkommastellen"},
    {.name = "Combo1",
     .id = Combo1,
     .kind = ControlKind::ComboBox,
     .place = {2040, 120, 1215, 288},
     .tabIndex = 0,
     // The name stays fixed; the selected unit is its value.
     .accessibleName = "Ausgangseinheit",
     .accessibleDescription = "Die Einheit der eingegebenen Zahl"},
    {.name = "Label1",
     .id = Label1,
     .kind = ControlKind::Label,
     .place = {1320, 600, 972, 492},
     .text = "Umwandeln in",
     .tabIndex = 2,
     .background = colour::lightGrey,
     .centred = true,
     .wordWrap = true,
     .border = true,
     .clickable = true,
     // Clicking the label converts, so assistive technology sees a button.
     .role = AccessibleRole::Button,
     .accessibleDescription = "Rechnet die Zahl von der Ausgangseinheit in die Zieleinheit um"},
    {.name = "Text2",
     .id = Text2,
     .kind = ControlKind::TextBox,
     .place = {240, 1200, 1692, 285},
     .text = "1",
     .tabIndex = 4,
     .enabled = false,
     .accessibleName = "Ergebnis",
     .accessibleDescription =
         "Die umgerechnete Zahl oder ein Hinweis, zu kopieren mit Strg+C oder über das Kontextmenü",
     // Read out after each conversion, even though the focus stays in the input field.
     .live = true},
    {.name = "Combo2",
     .id = Combo2,
     .kind = ControlKind::ComboBox,
     .place = {2040, 1200, 1215, 288},
     .tabIndex = 1,
     .accessibleName = "Zieleinheit",
     .accessibleDescription = "Die Einheit, in die umgerechnet wird"},
    {.name = "Command1",
     .id = Command1,
     .kind = ControlKind::Button,
     .place = {120, 1560, 3252, 252},
     .text = "Über dieses Programm",
     .tabIndex = 5,
     .accessibleDescription = "Zeigt, wer das Programm gemacht hat"},
});

inline constexpr WindowDescription window{
    .name = "Form1",
    .caption = "Tavrin Einheitenumrechner",
    .clientSize = {3480, 1896},
    .place = std::nullopt,
    .controls = controls,
    .firstFocus = "Combo1",
    .accessibleDescription = "Rechnet eine Zahl von einer Einheit in eine andere um",
    // The convert label takes no focus and has no access key, so Enter in a box or list
    // converts: the program's one job then needs no mouse.
    .enterClicks = "Label1",
};

// What the window's handlers do.
enum class Action {
    SelectStartUnits, // both lists on Km, so the window opens showing 1 km = 1 km
    Convert,          // runs a ConvertRequest on the current boxes and lists, shows the outcome
    ShowAboutWindow,  // non-modal; if it is already open, shows that one again
    CopyOutput,       // the output text to the clipboard; an empty output leaves it unchanged
};

inline constexpr auto handlers = std::to_array<EventHandler<Action>>({
    {"Form1", Event::Load, Action::SelectStartUnits},
    {"Label1", Event::Click, Action::Convert},
    {"Command1", Event::Click, Action::ShowAboutWindow},
    {"Form1", Event::CopyKey, Action::CopyOutput},
});
static_assert(layoutFits<window>());
static_assert(handlersFit(window, handlers));

// The output box takes no focus and has no selection. Its text is copied from its menu, or with
// Ctrl+C when nothing else is selected.
inline constexpr auto menuEntries = std::to_array<MenuEntry<Action>>({
    {"Text2", "Kopieren", "Strg+C", Action::CopyOutput},
});
static_assert(menuEntriesFit(window, menuEntries));

// The caption of the program's message boxes.
inline constexpr std::string_view applicationTitle = "Tavrin Einheitenumrechner Beta";

// Shown when the system refuses to put the output on the clipboard.
inline constexpr std::string_view outputNotCopied =
    "Das Ergebnis konnte nicht in die Zwischenablage kopiert werden.";

// Shown when the system cannot give the program a window.
inline constexpr std::string_view windowNotOpened =
    "Das Fenster von Tavrin Einheitenumrechner konnte nicht geöffnet werden.";

} // namespace tavrin::form1
