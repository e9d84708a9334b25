// The main window: the input row at the top, the convert label between the rows, the output row
// below it, the About button across the bottom. The boxes and lists have no caption to be known
// by: assistive technology has their names from here.
#pragma once

#include "event_handlers.h"
#include "form_description.h"
#include "layout_checks.h"
#include "menu_entries.h"

#include <array>

namespace tavrin::form1 {

// Control IDs on Windows, and what the window's handlers call the controls.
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
     // Its name stays whatever it shows: the selection is its value.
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
     // The label converts when clicked: to assistive technology it is a button.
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
     // Heard after each conversion, though the focus stays in the field it was converted from.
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
    // The convert label takes no focus and has no access key: Enter in the input box or in a
    // list's field converts, so that the program's one job needs no mouse.
    .enterClicks = "Label1",
};

// What the window's handlers do.
enum class Action {
    SelectStartUnits, // both lists on Km: the window opens showing one kilometre as one
    Convert,          // ConvertRequest with the boxes and lists as they are, and its outcome shown
    ShowAboutWindow,  // the About window shown, not modal; the open one again while it is open
    CopyOutput,       // the output box's text put on the clipboard; an empty one leaves it as it is
};

inline constexpr auto handlers = std::to_array<EventHandler<Action>>({
    {"Form1", Event::Load, Action::SelectStartUnits},
    {"Label1", Event::Click, Action::Convert},
    {"Command1", Event::Click, Action::ShowAboutWindow},
    {"Form1", Event::CopyKey, Action::CopyOutput},
});
static_assert(layoutFits<window>());
static_assert(handlersFit(window, handlers));

// The output box takes no focus and no selection: its text is copied from its menu, or with
// Ctrl+C wherever nothing else is selected.
inline constexpr auto menuEntries = std::to_array<MenuEntry<Action>>({
    {"Text2", "Kopieren", "Strg+C", Action::CopyOutput},
});
static_assert(menuEntriesFit(window, menuEntries));

// The caption of the program's message boxes.
inline constexpr std::string_view applicationTitle = "Tavrin Einheitenumrechner Beta";

// What the program says where the system does not let it put the output on the clipboard.
inline constexpr std::string_view outputNotCopied =
    "Das Ergebnis konnte nicht in die Zwischenablage kopiert werden.";

// What the program says where the system gives it no window to open.
inline constexpr std::string_view windowNotOpened =
    "Das Fenster von Tavrin Einheitenumrechner konnte nicht geöffnet werden.";

} // namespace tavrin::form1
