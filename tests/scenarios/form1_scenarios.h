// What the main window does, as both front ends must do it: what it shows at open, what a
// conversion writes or which message it shows, how typed unit names select and complete, where
// the focus goes. Texts are UTF-8, controls named as the description names them.
#pragma once

#include "colour.h"
#include "unit_catalogue.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tavrin::scenarios {

// The program's title, which captions each of its message boxes, the main window's and the About
// window's.
inline constexpr std::string_view messageCaption = "Tavrin Einheitenumrechner Beta";

} // namespace tavrin::scenarios

namespace tavrin::scenarios::form1 {

inline constexpr std::string_view lists[] = {"Combo1", "Combo2"};

// Every list shows all the catalogue's units, each with its own text.
inline constexpr int listEntries = int(unitCount);

struct ShownText {
    std::string_view control;
    std::string_view text;
};

// The window's caption, under its own name, and the controls' texts.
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
// The convert label stands out from the window on its own light grey.
inline constexpr std::string_view convertLabel = "Label1";
inline constexpr Colour convertLabelBackground = colour::lightGrey;

struct ListEntry {
    UnitIndex index;
    std::string_view text;
};
// The first, one with letters beyond ASCII, and the last.
inline constexpr ListEntry someEntries[] = {{0, unitTable.front().listText},
                                            {unit::Reaumur, "°Réaumur"},
                                            {UnitIndex(unitCount - 1), unitTable.back().listText}};

// The box that refuses an input which is no number, over the main window.
struct Message {
    std::string_view text;
    std::string_view caption;
};
inline constexpr Message invalidNumber{"Ungültige Zahl", messageCaption};
// A number, or its result, beyond what a double holds.
inline constexpr Message numberTooLarge{"Die Zahl ist zu groß.", messageCaption};
inline constexpr Message resultTooLarge{"Das Ergebnis ist zu groß.", messageCaption};

// "1" and then `zeros` zeros, a number too long to write out here.
template <std::size_t zeros> struct OneAndZeros {
    std::array<char, zeros + 1> digits;
    constexpr OneAndZeros() {
        digits.fill('0');
        digits.front() = '1';
    }
    constexpr std::string_view text() const { return {digits.data(), digits.size()}; }
};
// 1E+309 is beyond the doubles; 1E+308 is not, but a hundred thousand times it is.
inline constexpr OneAndZeros<309> beyondTheDoubles;
inline constexpr OneAndZeros<308> nearTheLargestDouble;

// A number typed, both units picked from the lists, and Label1 clicked. The output box is
// given a text first, so that an output left as it was shows.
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

// One text typed into a list's edit field after another, each replacing the one before; where
// an output is given, Label1 is clicked then (the input stays the "1" of the opening).
struct TypedUnit {
    std::string_view list;
    std::string_view typed; // shown as typed: none of them is completed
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
// Then, with "Zoll" still in Combo2: Enter adds no entry, and picking selects again.
inline constexpr UnitIndex pickedAfterTyping = unit::Cm;
inline constexpr std::string_view outputAfterPicking = "100000";

// What the edit field shows as the keys are typed, and what of it is selected: the
// completion, which the next key typed replaces. The caret stands at the end.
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

// Backspace and Delete take away what they take, and the completion does not come back until a
// character is typed again: one edit after another in Combo1's field, and what it shows then.
enum class Edit {
    Type,   // all of the field's text replaced by the keys typed
    TypeOn, // the keys typed at the caret
    Backspace,
    Delete,
    End,
    Home,
    Left,
    Pick, // the unit picked from the list
};
struct EditStep {
    Edit edit;
    std::string_view typed; // for Type and TypeOn
    UnitIndex picked;       // for Pick
    std::string_view shown;
    std::optional<std::string_view> selected; // none: as the toolkit has it
    UnitIndex names;
};
inline constexpr std::string_view editedList = "Combo1";
inline constexpr EditStep edits[] = {
    {Edit::Type, "me", {}, "Meilen", "ilen", unit::Meilen},
    {Edit::Backspace, {}, {}, "Me", "", noUnit}, // the completion goes, its capital stays
    {Edit::Backspace, {}, {}, "M", "", noUnit},
    {Edit::TypeOn, "e", {}, "Meilen", "ilen", unit::Meilen}, // typing on completes again
    {Edit::End, {}, {}, "Meilen", "", unit::Meilen},
    {Edit::Backspace, {}, {}, "Meile", "", noUnit}, // one character off the whole text
    {Edit::Left, {}, {}, "Meile", "", noUnit},
    {Edit::Delete, {}, {}, "Meil", "", noUnit},
    // Typed in the middle, nothing is completed.
    {Edit::Type, "c", {}, "cm", "m", unit::Cm},
    {Edit::End, {}, {}, "cm", "", unit::Cm},
    {Edit::Backspace, {}, {}, "c", "", noUnit},
    {Edit::Home, {}, {}, "c", "", noUnit},
    {Edit::TypeOn, "°", {}, "°c", "", unit::Celsius},
    // A picked entry is what the next edit starts from: Backspace takes its last letter.
    // (Windows selects the picked text, Qt does not.)
    {Edit::Pick, {}, unit::Pound, "Pound(Lbs)", std::nullopt, unit::Pound},
    {Edit::End, {}, {}, "Pound(Lbs)", "", unit::Pound},
    {Edit::Backspace, {}, {}, "Pound(Lbs", "", noUnit},
};

// " meilen " typed into Combo1 and "km" into Combo2 convert as Meilen to Km, read at the
// moment of the click though the field still has the focus; leaving the field shows the unit
// as the list writes it, and a text of no unit stays as it was typed.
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

// Label1 converts on a whole left click only: not on a right click, nor when the button is
// released outside it.
inline constexpr std::string_view wholeClickInput = "5";

// Enter in the input box, or in a list's field while its list is closed, converts as a click on
// Label1 does, and the focus stays where it was; a refused number shows its message once.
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

// While a list's text names no unit, its field shows the mark, and assistive technology hears
// the warning ahead of what the list does; it goes the moment the text names a unit again. A
// conversion meanwhile leaves the output as it was. Each list keeps its name whatever it shows,
// and what its field shows is its value. One edit after another, from the window as it opens.
struct NoUnitStep {
    std::string_view list;
    Edit edit;              // Type (all of the field's text replaced) or Backspace
    std::string_view typed; // for Type
    std::string_view shown; // the field after the edit
    bool warns;
    // Where given: the number typed into Text1, Label1 clicked, and the output then.
    std::string_view input = {};
    std::optional<std::string_view> output = std::nullopt;
};
inline constexpr NoUnitStep noUnitSteps[] = {
    {"Combo1", Edit::Type, "Meilen", "Meilen", false, "1", "1,609"},
    {"Combo1", Edit::Type, "Meile n", "Meile n", true, "5", "1,609"}, // the output stays
    {"Combo1", Edit::Type, "xyz", "xyz", true},
    {"Combo1", Edit::Type, "pou", "Pound(Lbs)", false}, // completed
    {"Combo1", Edit::Backspace, {}, "Pou", true},       // the completion taken away
    {"Combo1", Edit::Type, "Meilen", "Meilen", false, "5", "8,045"},
    {"Combo2", Edit::Type, "", "", true},
    {"Combo2", Edit::Type, "km", "Km", false, "5", "8,045"},
};

// Tab takes the focus from one stop of the description's tab order to the next, round to the
// first again, and Shift+Tab goes the same way back. The focus starts on the source list; the
// target list, the input box and the About button come after it in this order (with any other
// stop between them).
inline constexpr std::string_view focusOrder[] = {"Combo1", "Combo2", "Text1", "Command1"};

// With the About window open the main window goes on converting.
inline constexpr Conversion whileAboutIsOpen{"while the About window is open", "2", unit::Km,
                                             unit::Cm, "200000"};

} // namespace tavrin::scenarios::form1
