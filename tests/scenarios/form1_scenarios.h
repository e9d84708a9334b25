// The main window's expected behaviour, for both front ends: what it shows at open, what a
// conversion writes or says, how typed unit names select and complete, where the focus goes.
// Texts are UTF-8; controls are named as in the description.
#pragma once

#include "colour.h"
#include "unit_catalogue.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tavrin::scenarios {

// The program's title: the caption of every message box, over either window.
inline constexpr std::string_view messageCaption = "Tavrin Einheitenumrechner Beta";

} // namespace tavrin::scenarios

namespace tavrin::scenarios::form1 {

inline constexpr std::string_view lists[] = {"Combo1", "Combo2"};

// Each list shows all the catalogue's units, each with its own text.
inline constexpr int listEntries = int(unitCount);

struct ShownText {
    std::string_view control;
    std::string_view text;
};

// The window's caption (under the window's name) and the controls' texts.
inline constexpr ShownText textsAtOpen[] = {
    {"Form1", "Tavrin Einheitenumrechner"},
    {"Text1", "1"},
    {"Text2", "1"},
    {"Combo1", "Km"},
    {"Combo2", "Km"},
    {"Label1", "Umwandeln in"},
    {"Command1", "Über dieses Programm"},
};
inline constexpr UnitIndex selectedAtOpen = unit::Km;
// The convert label has its own light grey background.
inline constexpr std::string_view convertLabel = "Label1";
inline constexpr Colour convertLabelBackground = colour::lightGrey;

struct ListEntry {
    UnitIndex index;
    std::string_view text;
};
// The first entry, one with non-ASCII letters, and the last.
inline constexpr ListEntry someEntries[] = {{0, unitTable.front().listText},
                                            {unit::Reaumur, "°Réaumur"},
                                            {UnitIndex(unitCount - 1), unitTable.back().listText}};

// The message box for an input that is not a number, over the main window.
struct Message {
    std::string_view text;
    std::string_view caption;
};
inline constexpr Message invalidNumber{"Ungültige Zahl", messageCaption};
// A number, or a result, too large for a double.
inline constexpr Message numberTooLarge{"Die Zahl ist zu groß.", messageCaption};
inline constexpr Message resultTooLarge{"Das Ergebnis ist zu groß.", messageCaption};

// "1" followed by `zeros` zeros: too long to write out here.
template <std::size_t zeros> struct OneAndZeros {
    std::array<char, zeros + 1> digits;
    constexpr OneAndZeros() {
        digits.fill('0');
        digits.front() = '1';
    }
    constexpr std::string_view text() const { return {digits.data(), digits.size()}; }
};
// 1E+309 is too large for a double; 1E+308 is not, but 100000 times it is.
inline constexpr OneAndZeros<309> beyondTheDoubles;
inline constexpr OneAndZeros<308> nearTheLargestDouble;

// Type a number, pick both units, click Label1. The output box gets a text first, so an
// unchanged output is visible.
struct Conversion {
    std::string_view name;
    std::string_view input;
    UnitIndex source;
    UnitIndex target;
    std::string_view output; // Text2 after the click
    std::optional<Message> message = std::nullopt;
};
inline constexpr std::string_view outputBefore = "vorher";

inline constexpr Conversion conversions[] = {
    {"twelve feet", "12", unit::Feet, unit::Inch, "144"},
    {"across categories: the source's message", "1", unit::Celsius, unit::Kg, "Keine Gradeinheit!"},
    {"a letter in the number", "12a", unit::Feet, unit::Inch, outputBefore, invalidNumber},
    {"a letter in the number, from Km", "12a", unit::Km, unit::Inch, outputBefore, invalidNumber},
    {"allowed characters that make no number", "1,2,3", unit::Km, unit::Cm, outputBefore,
     invalidNumber},
    {"a number beyond a double", beyondTheDoubles.text(), unit::Km, unit::Meilen, outputBefore,
     numberTooLarge},
    {"a result beyond a double", nearTheLargestDouble.text(), unit::Km, unit::Cm, outputBefore,
     resultTooLarge},
};

// Texts typed into a list's edit field one after another, each replacing the last. Where an
// output is given, Label1 is then clicked (the input stays the opening "1").
struct TypedUnit {
    std::string_view list;
    std::string_view typed; // shown as typed: none is completed
    UnitIndex names;
    std::optional<std::string_view> outputAfterClick = std::nullopt;
};
inline constexpr TypedUnit typedUnits[] = {
    {"Combo1", "Meilen", unit::Meilen, "1,609"}, // Meilen -> Km
    {"Combo1", "Meilenx", noUnit, outputBefore}, // no source: nothing happens
    {"Combo1", "°C", unit::Celsius},
    {"Combo1", "Km", unit::Km},
    {"Combo2", "Zoll", noUnit, "Keine Längeneinheit!"}, // no target: the source's message
};
// Then, with "Zoll" still in Combo2: Enter adds no entry, and picking still selects.
inline constexpr UnitIndex pickedAfterTyping = unit::Cm;
inline constexpr std::string_view outputAfterPicking = "100000";

// What the edit field shows as keys are typed, and its selected part: the completion, which
// the next key replaces. The caret is at the end.
struct Completion {
    std::string_view typed;
    std::string_view shown;
    std::string_view selected;
    UnitIndex names;
};
inline constexpr Completion completions[] = {
    {"me", "Meilen", "ilen", unit::Meilen},
    {"k", "Km", "m", unit::Km}, // Km comes before Kg
    {"kg", "Kg", "", unit::Kg},
    {"km", "Km", "", unit::Km},
    {"°", "°F", "F", unit::Fahrenheit},
    {"°c", "°C", "", unit::Celsius},
    {"°rÉ", "°Réaumur", "aumur", unit::Reaumur},
    {"°RÉAUMUR", "°Réaumur", "", unit::Reaumur},
    {"pound(lbs)", "Pound(Lbs)", "", unit::Pound},
    {"km ", "Km ", "", unit::Km},               // named, nothing to complete
    {"  meilen", "  meilen", "", unit::Meilen}, // named, nothing to complete
    {"Meilenx", "Meilenx", "", noUnit},
    {"zoll", "zoll", "", noUnit},
};

// Backspace and Delete remove text, and the completion comes back only when a character is
// typed again. Edits in Combo1's field, one after another, and what it shows after each.
enum class Edit {
    Type,   // replace the field's whole text by typing
    TypeOn, // type at the caret
    Backspace,
    Delete,
    End,
    Home,
    Left,
    Pick, // pick the unit from the list
};
struct EditStep {
    Edit edit;
    std::string_view typed; // for Type and TypeOn
    UnitIndex picked;       // for Pick
    std::string_view shown;
    std::optional<std::string_view> selected; // none: not checked (toolkits differ)
    UnitIndex names;
};
inline constexpr std::string_view editedList = "Combo1";
inline constexpr EditStep edits[] = {
    {Edit::Type, "me", {}, "Meilen", "ilen", unit::Meilen},
    {Edit::Backspace, {}, {}, "Me", "", noUnit}, // removes the completion; the capital stays
    {Edit::Backspace, {}, {}, "M", "", noUnit},
    {Edit::TypeOn, "e", {}, "Meilen", "ilen", unit::Meilen}, // typing on completes again
    {Edit::End, {}, {}, "Meilen", "", unit::Meilen},
    {Edit::Backspace, {}, {}, "Meile", "", noUnit}, // one character short of the unit
    {Edit::Left, {}, {}, "Meile", "", noUnit},
    {Edit::Delete, {}, {}, "Meil", "", noUnit},
    // Typing in the middle completes nothing.
    {Edit::Type, "c", {}, "cm", "m", unit::Cm},
    {Edit::End, {}, {}, "cm", "", unit::Cm},
    {Edit::Backspace, {}, {}, "c", "", noUnit},
    {Edit::Home, {}, {}, "c", "", noUnit},
    {Edit::TypeOn, "°", {}, "°c", "", unit::Celsius},
    // The next edit starts from a picked entry: Backspace removes its last letter.
    // (Windows selects the picked text, Qt does not.)
    {Edit::Pick, {}, unit::Pound, "Pound(Lbs)", std::nullopt, unit::Pound},
    {Edit::End, {}, {}, "Pound(Lbs)", "", unit::Pound},
    {Edit::Backspace, {}, {}, "Pound(Lbs", "", noUnit},
};

// " meilen " in Combo1 and "km" in Combo2 convert as Meilen to Km, read at the click while the
// field still has the focus. Leaving the field shows the unit as the list spells it; a text
// that names no unit stays as typed.
struct TypedName {
    std::string_view input = "1";
    std::string_view target = "km";
    std::string_view source = " meilen ";
    std::string_view output = "1,609";
    std::string_view sourceShownAfterLeaving = "Meilen";
    UnitIndex sourceNames = unit::Meilen;
    std::string_view noUnitsText = "Zoll";
};
inline constexpr TypedName typedName{};

// Label1 converts only on a full left click: not on a right click, nor when the button is
// released outside it.
inline constexpr std::string_view wholeClickInput = "5";

// Enter in the input box, or in a closed list's field, converts like a click on Label1, and the
// focus stays. A refused number shows its message once.
struct EnterIn {
    std::string_view field;
    Conversion conversion;
};
inline constexpr EnterIn entersThatConvert[] = {
    {"Text1", {"Enter in the input box", "5", unit::Meilen, unit::Km, "8,045"}},
    {"Combo1", {"Enter in the source list", "12", unit::Feet, unit::Inch, "144"}},
    {"Combo2", {"Enter in the target list", "1", unit::Celsius, unit::Kg, "Keine Gradeinheit!"}},
    {"Text1",
     {"Enter on a letter in the number", "12a", unit::Feet, unit::Inch, outputBefore,
      invalidNumber}},
};

// While a list's text names no unit, its field shows the mark and its accessible description
// starts with the warning; both go as soon as the text names a unit again. Converting
// meanwhile leaves the output unchanged. A list's name stays fixed; its field's text is its
// value. Edits one after another, from the window as it opens.
struct NoUnitStep {
    std::string_view list;
    Edit edit;              // Type (replace the field's whole text) or Backspace
    std::string_view typed; // for Type
    std::string_view shown; // the field after the edit
    bool warns;
    // If given: type this into Text1, click Label1, expect `output`.
    std::string_view input = {};
    std::optional<std::string_view> output = std::nullopt;
};
inline constexpr NoUnitStep noUnitSteps[] = {
    {"Combo1", Edit::Type, "Meilen", "Meilen", false, "1", "1,609"},
    {"Combo1", Edit::Type, "Meile n", "Meile n", true, "5", "1,609"}, // output unchanged
    {"Combo1", Edit::Type, "xyz", "xyz", true},
    {"Combo1", Edit::Type, "pou", "Pound(Lbs)", false}, // completed
    {"Combo1", Edit::Backspace, {}, "Pou", true},       // completion removed
    {"Combo1", Edit::Type, "Meilen", "Meilen", false, "5", "8,045"},
    {"Combo2", Edit::Type, "", "", true},
    {"Combo2", Edit::Type, "km", "Km", false, "5", "8,045"},
};

// Tab moves the focus along the description's tab order and wraps round; Shift+Tab goes back.
// The focus starts on the source list; then come the target list, the input box and the About
// button, in this order (other stops may lie between).
inline constexpr std::string_view focusOrder[] = {"Combo1", "Combo2", "Text1", "Command1"};

// The main window still converts while the About window is open.
inline constexpr Conversion whileAboutIsOpen{"while the About window is open", "2", unit::Km,
                                             unit::Cm, "200000"};

} // namespace tavrin::scenarios::form1
