// Copying the output box's text, for both front ends. The box takes no focus and no selection,
// so Ctrl+C copies it when nothing else is selected, and its context menu offers "Kopieren".
// Besides what form1_scenario_runs.h lists, a driver offers:
//   setClipboard(text), clipboard()  fill the clipboard as another program would; read it (UTF-8)
//   pressCopyKeys(name, selectAll)   focus the control (a list: its field), select all of its
//                                    text or none, press Ctrl+C
//   menuOf(name, choose)             right-click the control; returns the menu's entries (none:
//                                    no menu), then chooses `choose` or closes the menu
#pragma once

#include "form1_scenario_runs.h"
#include "mismatches.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin::scenarios::form1 {

struct ShownMenuEntry {
    std::string text;
    bool enabled;
};

inline constexpr std::string_view clipboardBefore = "aus einem anderen Programm";
inline constexpr std::string_view inputToCopy = "12";
inline constexpr std::string_view outputToCopy = "-0,621";

// Ctrl+C with the focus on the control, and the clipboard's text afterwards.
struct CopyKeysIn {
    std::string_view name;
    std::string_view control;
    bool selectAll; // select the control's text first
    std::string_view copied;
};
inline constexpr CopyKeysIn copyKeys[] = {
    {"the input box, its text selected", "Text1", true, inputToCopy},
    {"the input box, nothing selected", "Text1", false, outputToCopy},
    {"a list's field, its text selected", "Combo2", true, "Km"},
    {"a list's field, nothing selected", "Combo1", false, outputToCopy},
    {"the About button", "Command1", false, outputToCopy},
};

// The output box's menu: one entry, with its shortcut.
inline constexpr std::string_view outputBox = "Text2";
inline constexpr std::string_view copyEntry = "Kopieren\tStrg+C";

template <typename Driver> void startCopying(Driver& d, std::string_view output) {
    d.typeInto("Text1", inputToCopy);
    d.setText(outputBox, output);
    d.setClipboard(clipboardBefore);
}

template <typename Driver> Mismatches copyKeysCopyTheOutputWhereNothingIsSelected(Driver& d) {
    Mismatches m;
    const std::size_t messagesBefore = d.messages().size();
    for (const CopyKeysIn& c : copyKeys) {
        m.in(c.name);
        startCopying(d, outputToCopy);
        d.pressCopyKeys(c.control, c.selectAll);
        m.expectEqual(d.clipboard(), c.copied, "the clipboard");
        m.expectEqual(d.text(outputBox), outputToCopy, "the output");
        m.expectEqual(d.text("Text1"), inputToCopy, "the input");
    }
    m.in("an empty output");
    startCopying(d, "");
    d.pressCopyKeys("Text1", false);
    m.expectEqual(d.clipboard(), clipboardBefore, "the clipboard");
    m.expectEqual(d.messages().size(), messagesBefore, "messages shown");
    return m;
}

template <typename Driver>
void expectMenu(const std::vector<ShownMenuEntry>& shown, bool enabled, Mismatches& m) {
    m.expectEqual(shown.size(), std::size_t(1), "entries of the menu");
    if (shown.size() != 1)
        return;
    m.expectEqual(shown[0].text, copyEntry, "the entry");
    m.expectEqual(shown[0].enabled, enabled, "the entry offered");
}

template <typename Driver> Mismatches theOutputBoxsMenuCopiesIt(Driver& d) {
    Mismatches m;
    const std::size_t messagesBefore = d.messages().size();
    m.in("the output box's menu");
    startCopying(d, outputToCopy);
    expectMenu<Driver>(d.menuOf(outputBox, copyEntry), true, m);
    m.expectEqual(d.clipboard(), outputToCopy, "the clipboard");

    m.in("the output box's menu, closed without a choice");
    startCopying(d, outputToCopy);
    expectMenu<Driver>(d.menuOf(outputBox, std::nullopt), true, m);
    m.expectEqual(d.clipboard(), clipboardBefore, "the clipboard");

    m.in("the menu of an empty output box");
    startCopying(d, "");
    expectMenu<Driver>(d.menuOf(outputBox, std::nullopt), false, m);
    m.expectEqual(d.clipboard(), clipboardBefore, "the clipboard");

    // The convert label has no menu: a right click opens none and does not convert.
    m.in("the convert label");
    startCopying(d, outputToCopy);
    m.expectEqual(d.menuOf("Label1", std::nullopt).size(), std::size_t(0), "entries of a menu");
    m.expectEqual(d.text(outputBox), outputToCopy, "the output");
    m.expectEqual(d.messages().size(), messagesBefore, "messages shown");
    return m;
}

} // namespace tavrin::scenarios::form1
