// The input length limit of the input box and the lists' edit fields. Texts up to the limit
// are taken whole, and a number that long converts whole. A longer text, pasted or typed, is
// refused: the field keeps its text and a message says why. A paste keeps only its first line.
// Besides what form1_scenario_runs.h lists, the driver offers:
//   paste(name, text, over)   put the text on the clipboard and press Ctrl+V, over the field's
//                             whole text or at its end; then process the events that follow
//   typeAtEnd(name, text)     type with the caret at the end of the field's text
#pragma once

#include "form1_scenario_runs.h"
#include "input_limit.h"

#include <string>

namespace tavrin::scenarios::form1 {

inline constexpr Message inputTooLong{
    "Der Text ist zu lang und wurde nicht übernommen.\nEin Feld fasst höchstens 2000 Zeichen.",
    messageCaption};
static_assert(longestInput == 2000, "the message names the limit");

enum class PasteOver { AllOfTheText, TheCaretAtTheEnd };

// Each paste starts from the texts at open: "1" in Text1, "Km" in the lists.
struct LongPaste {
    std::string_view field;
    std::size_t length; // `character` repeated this many times
    char character;
    PasteOver over;
    bool taken; // else refused whole
};
inline constexpr std::size_t tenMegabytes = 10'000'000;
inline constexpr LongPaste longPastes[] = {
    {"Text1", longestInput, '7', PasteOver::AllOfTheText, true},
    {"Text1", longestInput - 1, '7', PasteOver::TheCaretAtTheEnd, true}, // plus the "1": full
    {"Text1", longestInput, '7', PasteOver::TheCaretAtTheEnd, false},    // one too many
    {"Text1", longestInput + 1, '7', PasteOver::AllOfTheText, false},
    {"Text1", tenMegabytes, '7', PasteOver::AllOfTheText, false},
    {"Combo1", longestInput, 'x', PasteOver::AllOfTheText, true},
    {"Combo1", 100'000, 'x', PasteOver::AllOfTheText, false},
    {"Combo2", longestInput + 1, 'x', PasteOver::AllOfTheText, false},
    {"Combo2", longestInput - 2, 'x', PasteOver::TheCaretAtTheEnd, true},
};

// A paste of a line and more after it: the field takes only the line, under the same limit
// (counted in characters; an emoji is one).
struct LinePaste {
    std::string_view name;
    std::string_view field;
    PasteOver over;
    std::string_view line; // pasted `times` times, then `lineEnd` and `digitsAfter` sevens
    std::size_t times;
    std::string_view lineEnd;
    std::size_t digitsAfter;
    bool taken; // else refused whole
};
inline constexpr std::string_view emoji = "\xF0\x9F\x98\x80"; // U+1F600, two UTF-16 code units
inline constexpr LinePaste linePastes[] = {
    {"a spreadsheet's cell", "Text1", PasteOver::AllOfTheText, "12", 1, "\n", 0, true},
    {"a line with CR LF", "Text1", PasteOver::AllOfTheText, "12", 1, "\r\n", 0, true},
    {"a line with a CR alone", "Text1", PasteOver::AllOfTheText, "12", 1, "\r3", 0, true},
    {"a line and another", "Text1", PasteOver::TheCaretAtTheEnd, "5", 1, "\n6", 0, true},
    {"a text with a NUL", "Text1", PasteOver::AllOfTheText, "1", 1, std::string_view("\0 2", 3), 0,
     true},
    {"a paragraph separator", "Text1", PasteOver::AllOfTheText, "3", 1,
     "\xE2\x80\xA9"
     "4",
     0, true},
    {"a short line before a long one", "Text1", PasteOver::AllOfTheText, "5", 1, "\n", 3000, true},
    {"a full line before a long one", "Combo1", PasteOver::AllOfTheText, "x", longestInput, "\n",
     3000, true},
    {"as many emoji as the field takes", "Text1", PasteOver::AllOfTheText, emoji, longestInput, "",
     0, true},
    {"one emoji too many", "Text1", PasteOver::AllOfTheText, emoji, longestInput + 1, "", 0, false},
    {"emoji that fill the field with its text", "Text1", PasteOver::TheCaretAtTheEnd, emoji,
     longestInput - 1, "\n", 3000, true},
    {"too long only with the field's text", "Combo2", PasteOver::TheCaretAtTheEnd, "x",
     longestInput - 1, "\r\n", 10, false},
};

// Converting a number of the longest length. The digits that matter are at its end, so a
// number cut short anywhere would give a different result.
struct LongNumber {
    std::string_view name;
    char leading; // the number: this character repeated, then `end`
    std::string_view end;
    UnitIndex source, target;
    bool outputIsTheInput; // else `output`
    std::string_view output = {};
};
inline constexpr LongNumber longNumbers[] = {
    {"twelve feet", '0', "12", unit::Feet, unit::Inch, false, "144"},
    {"equal units", '7', "7", unit::Km, unit::Km, true}, // copied whole
};

template <typename Driver> void startAtOpen(Driver& d) {
    d.setText("Text1", "1");
    d.pick("Combo1", unit::Km);
    d.pick("Combo2", unit::Km);
}

// Compares the field's text with the expected one; a long text is not printed.
template <typename Driver>
void expectText(Driver& d, std::string_view field, const std::string& expected, Mismatches& m) {
    const std::string shown = d.text(field);
    m.expectEqual(shown.size(), expected.size(), "the field's length");
    m.expect(shown == expected, "the field's text");
}

template <typename Driver> Mismatches textsUpToTheLimit(Driver& d) {
    Mismatches m;
    for (const LongPaste& p : longPastes) {
        m.in(p.field, ": ", p.length, " characters pasted ",
             p.over == PasteOver::AllOfTheText ? "over its text" : "at its end");
        startAtOpen(d);
        const std::string before = d.text(p.field);
        const std::size_t messagesBefore = d.messages().size();
        const std::string pasted(p.length, p.character);
        d.paste(p.field, pasted, p.over);
        const std::string taken = p.over == PasteOver::AllOfTheText ? pasted : before + pasted;
        expectText(d, p.field, p.taken ? taken : before, m);
        if (p.field != "Text1")
            m.expectUnit(d.listIndex(p.field), p.taken ? noUnit : unit::Km, "the unit named");
        expectMessages(d, messagesBefore, p.taken ? std::nullopt : std::optional(inputTooLong), m);
    }

    for (const LinePaste& p : linePastes) {
        m.in(p.field, ": ", p.name);
        startAtOpen(d);
        const std::string before = d.text(p.field);
        const std::size_t messagesBefore = d.messages().size();
        std::string line;
        for (std::size_t i = 0; i < p.times; ++i)
            line += p.line;
        d.paste(p.field, line + std::string(p.lineEnd) + std::string(p.digitsAfter, '7'), p.over);
        const std::string taken = p.over == PasteOver::AllOfTheText ? line : before + line;
        expectText(d, p.field, p.taken ? taken : before, m);
        expectMessages(d, messagesBefore, p.taken ? std::nullopt : std::optional(inputTooLong), m);
    }

    for (std::string_view field : {"Text1", "Combo1"}) {
        m.in(field, ": a key typed into a full field");
        startAtOpen(d);
        const std::string full(longestInput, field == "Text1" ? '7' : 'x');
        d.paste(field, full, PasteOver::AllOfTheText);
        const std::size_t messagesBefore = d.messages().size();
        d.typeAtEnd(field, "5");
        expectText(d, field, full, m);
        expectMessages(d, messagesBefore, inputTooLong, m);

        m.in(field, ": a key typed into a field one short of full");
        d.paste(field, full.substr(1), PasteOver::AllOfTheText);
        d.typeAtEnd(field, "5");
        expectText(d, field, full.substr(1) + "5", m);
        expectMessages(d, messagesBefore + 1, std::nullopt, m);
    }

    for (const LongNumber& n : longNumbers) {
        m.in("the longest number: ", n.name);
        startAtOpen(d);
        const std::string number =
            std::string(longestInput - n.end.size(), n.leading) + std::string(n.end);
        const std::size_t messagesBefore = d.messages().size();
        d.paste("Text1", number, PasteOver::AllOfTheText);
        d.pick("Combo1", n.source);
        d.pick("Combo2", n.target);
        d.clickConvert();
        expectText(d, "Text2", n.outputIsTheInput ? number : std::string(n.output), m);
        expectMessages(d, messagesBefore, std::nullopt, m);
    }
    return m;
}

} // namespace tavrin::scenarios::form1
