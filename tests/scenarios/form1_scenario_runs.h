// The main window's scenarios, run through a driver that acts like a user in its toolkit and
// reads what the window shows. Controls are named as in the description; texts are UTF-8.
// A driver offers:
//   typeInto(name, text)    replace a field's whole text, key by key (Text1, a list's field)
//   setText(name, text)     set a text as the program does, without keys
//   pick(list, unit)        pick an entry from the list as a user does
//   clickConvert()          a full left click on Label1
//   rightClick(name), releaseOutside(name)  a right click; a left press released outside
//   pressEnter(name), pressEscape(name)  focus the field and press Enter or Escape
//   warnsOfNoUnit(list)     whether the list's field shows the no-unit mark
//   accessibleName(list), accessibleValue(list), accessibleDescription(list)
//                           what assistive technology is told about the list
//   typeOn(list, text)      type at the caret of a list's field
//   pressInList(list, edit) Backspace, Delete, End, Home or Left in a list's field
//   focus(name), focused()  focus a control; the focused control
//   pressTab(backwards)     Tab, or Shift+Tab
//   openAbout()             click "Über dieses Programm"; the About window shown, or null
//   aboutWindows()          the number of About windows
//   text(name), isEnabled(name)  (for Form1: the caption, whether it takes input)
//   background(name)        a label's background colour; none: the window's
//   selectedText(list), textBeforeCaret(list), listIndex(list), entryCount(list),
//   entry(list, index)
//   messages()              the message boxes shown since the test began (texts, and whether
//                           the main window owned each)
//   place(name)             the control's rectangle in the client area, in screen pixels
//   clientSize()            the client area as a PixelRect at 0,0
//   dpi()                   the screen's density
//   layoutDpi()             the density the toolkit lays the window out at (see pixelPlace)
#pragma once

#include "form1_description.h"
#include "form1_scenarios.h"
#include "mismatches.h"
#include "no_unit_warning.h"
#include "pixel_places.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tavrin::scenarios::form1 {

struct ShownMessage {
    std::string text;
    std::string caption;
    bool ownedByTheWindow;
};

template <typename Driver>
void expectMessages(Driver& d, std::size_t before, const std::optional<Message>& expected,
                    Mismatches& m) {
    const auto shown = d.messages();
    m.expectEqual(shown.size() - before, std::size_t(expected ? 1 : 0), "messages shown");
    if (!expected || shown.size() != before + 1)
        return;
    m.expectEqual(shown.back().text, expected->text, "the message");
    m.expectEqual(shown.back().caption, expected->caption, "the message's caption");
    m.expect(shown.back().ownedByTheWindow, "owned by the main window");
}

template <typename Driver> Mismatches opening(Driver& d) {
    Mismatches m;
    m.in("at open");
    for (const ShownText& shown : textsAtOpen)
        m.expectEqual(d.text(shown.control), shown.text, shown.control);
    for (std::string_view list : lists) {
        m.expectUnit(d.listIndex(list), selectedAtOpen, list);
        m.expectEqual(d.entryCount(list), listEntries, "entries");
        for (const ListEntry& entry : someEntries)
            m.expectEqual(d.entry(list, entry.index), entry.text, "an entry");
    }
    m.expect(!d.isEnabled("Text2"), "Text2 disabled");
    m.expect(d.background(convertLabel) == std::optional(convertLabelBackground),
             "the convert label on its light grey");
    d.clickConvert();
    m.expectEqual(d.text("Text2"), "1", "Km to Km");
    m.expectEqual(d.messages().size(), std::size_t(0), "messages shown");
    return m;
}

// Every control and the client area where and as large as the description says, at the
// current layout density.
template <typename Driver> Mismatches layout(Driver& d) {
    Mismatches m;
    const int dpi = d.dpi();
    m.in("at ", dpi, " dpi");
    const TwipsSize size = tavrin::form1::window.clientSize;
    m.expectEqual(d.clientSize(), pixelPlace({0, 0, size.width, size.height}, dpi, d.layoutDpi()),
                  "client area");
    for (const ControlDescription& c : tavrin::form1::window.controls)
        m.expectEqual(d.place(c.name), pixelPlace(c.place, dpi), c.name);
    return m;
}

// Enters the row's number and units, converts with `converting`, and checks the output and
// message.
template <typename Driver, typename Converting>
void convert(Driver& d, const Conversion& c, Mismatches& m, const Converting& converting) {
    m.in(c.name);
    const std::size_t before = d.messages().size();
    d.setText("Text2", outputBefore);
    d.typeInto("Text1", c.input);
    d.pick("Combo1", c.source);
    d.pick("Combo2", c.target);
    converting();
    m.expectEqual(d.text("Text2"), c.output, "the output");
    expectMessages(d, before, c.message, m);
}

template <typename Driver> void convert(Driver& d, const Conversion& c, Mismatches& m) {
    convert(d, c, m, [&d] { d.clickConvert(); });
}

template <typename Driver> Mismatches conversionsOfTheTable(Driver& d) {
    Mismatches m;
    for (const Conversion& c : conversions)
        convert(d, c, m);
    return m;
}

template <typename Driver> Mismatches typedUnitTexts(Driver& d) {
    Mismatches m;
    for (const TypedUnit& step : typedUnits) {
        m.in(step.list, " \"", step.typed, "\"");
        d.typeInto(step.list, step.typed);
        m.expectUnit(d.listIndex(step.list), step.names, "the unit named");
        m.expectEqual(d.text(step.list), step.typed, "the field");
        m.expectEqual(d.entryCount(step.list), listEntries, "entries");
        if (step.outputAfterClick) {
            d.setText("Text2", outputBefore);
            d.clickConvert();
            m.expectEqual(d.text("Text2"), *step.outputAfterClick, "the output");
        }
    }
    m.in("Enter in Combo2 after typing");
    d.setText("Text2", outputBefore);
    d.pressEnter("Combo2");
    m.expectEqual(d.text("Text2"), *typedUnits[std::size(typedUnits) - 1].outputAfterClick,
                  "the output"); // Enter converts as the click did
    m.expectEqual(d.entryCount("Combo2"), listEntries, "entries");
    m.expectEqual(d.text("Combo2"), typedUnits[std::size(typedUnits) - 1].typed, "the field");
    m.in("picked after typing");
    d.pick("Combo2", pickedAfterTyping);
    m.expectUnit(d.listIndex("Combo2"), pickedAfterTyping, "the unit named");
    d.clickConvert();
    m.expectEqual(d.text("Text2"), outputAfterPicking, "the output");
    return m;
}

template <typename Driver> Mismatches completionsAsTyped(Driver& d) {
    Mismatches m;
    for (std::string_view list : lists)
        for (const Completion& c : completions) {
            m.in(list, " \"", c.typed, "\"");
            d.typeInto(list, c.typed);
            m.expectEqual(d.text(list), c.shown, "the field");
            m.expectEqual(d.selectedText(list), c.selected, "the selection");
            m.expectEqual(d.textBeforeCaret(list), c.shown, "the text before the caret");
            m.expectUnit(d.listIndex(list), c.names, "the unit named");
            m.expectEqual(d.entryCount(list), listEntries, "entries");
            m.expectEqual(d.entry(list, unit::Reaumur), "°Réaumur", "an entry");
        }
    return m;
}

template <typename Driver> Mismatches editingDoesNotCompleteAgain(Driver& d) {
    Mismatches m;
    int step = 0;
    for (const EditStep& e : edits) {
        m.in("edit ", ++step);
        switch (e.edit) {
        case Edit::Type: d.typeInto(editedList, e.typed); break;
        case Edit::TypeOn: d.typeOn(editedList, e.typed); break;
        case Edit::Pick: d.pick(editedList, e.picked); break;
        default: d.pressInList(editedList, e.edit); break;
        }
        m.expectEqual(d.text(editedList), e.shown, "the field");
        if (e.selected)
            m.expectEqual(d.selectedText(editedList), *e.selected, "the selection");
        m.expectUnit(d.listIndex(editedList), e.names, "the unit named");
    }
    return m;
}

template <typename Driver> Mismatches aTypedNameConverts(Driver& d) {
    Mismatches m;
    const TypedName& t = typedName;
    m.in("typed names");
    d.typeInto("Text1", t.input);
    d.focus("Combo2");
    d.typeInto("Combo2", t.target);
    d.focus("Combo1");
    d.typeInto("Combo1", t.source);
    d.clickConvert();
    m.expectEqual(d.text("Text2"), t.output, "the output");
    m.expectEqual(d.focused(), "Combo1", "the focus after the click");
    m.expectEqual(d.text("Combo1"), t.source, "Combo1 before leaving it");

    d.pressTab(false);
    m.expectEqual(d.focused(), "Combo2", "the focus after Tab");
    m.expectEqual(d.text("Combo1"), t.sourceShownAfterLeaving, "Combo1 after leaving it");
    m.expectUnit(d.listIndex("Combo1"), t.sourceNames, "Combo1's unit");

    d.typeInto("Combo2", t.noUnitsText);
    d.pressTab(false);
    m.expectEqual(d.text("Combo2"), t.noUnitsText, "Combo2 after leaving it");
    m.expectUnit(d.listIndex("Combo2"), noUnit, "Combo2's unit");
    return m;
}

template <typename Driver> Mismatches label1ConvertsOnAWholeLeftClickOnly(Driver& d) {
    Mismatches m;
    d.typeInto("Text1", wholeClickInput);
    d.setText("Text2", outputBefore);
    m.in("a right click");
    d.rightClick("Label1");
    m.expectEqual(d.text("Text2"), outputBefore, "the output");
    m.in("a left press released outside");
    d.releaseOutside("Label1");
    m.expectEqual(d.text("Text2"), outputBefore, "the output");
    m.in("a whole left click");
    d.clickConvert();
    m.expectEqual(d.text("Text2"), wholeClickInput, "the output");
    return m;
}

template <typename Driver> Mismatches enterConverts(Driver& d) {
    Mismatches m;
    for (const EnterIn& e : entersThatConvert) {
        convert(d, e.conversion, m, [&] { d.pressEnter(e.field); });
        m.expectEqual(d.focused(), e.field, "the focus after Enter");
    }
    // Escape does nothing here: the main window is not a dialog.
    m.in("Escape in the main window");
    d.setText("Text2", outputBefore);
    for (std::string_view field : {"Text1", "Combo1"})
        d.pressEscape(field);
    m.expectEqual(d.text("Text2"), outputBefore, "the output");
    m.expect(d.isEnabled("Form1"), "the main window open");
    m.expectEqual(d.aboutWindows(), 0, "About windows");
    return m;
}

template <typename Driver> Mismatches aListThatNamesNoUnitSaysSo(Driver& d) {
    Mismatches m;
    int step = 0;
    for (const NoUnitStep& s : noUnitSteps) {
        m.in("step ", ++step, ", ", s.list, " \"", s.shown, "\"");
        if (s.edit == Edit::Type)
            d.typeInto(s.list, s.typed);
        else
            d.pressInList(s.list, s.edit);
        m.expectEqual(d.text(s.list), s.shown, "the field");
        m.expectEqual(d.accessibleValue(s.list), s.shown, "its value");
        for (std::string_view list : lists) {
            const bool warns = list == s.list && s.warns;
            const ControlDescription& row = tavrin::control(tavrin::form1::window, list);
            const std::string description = accessibleDescription(row, {});
            m.expectEqual(d.warnsOfNoUnit(list), warns, std::string(list) + "'s mark shown");
            m.expectEqual(d.accessibleName(list), row.accessibleName,
                          std::string(list) + "'s name");
            m.expectEqual(d.accessibleDescription(list),
                          warns ? noUnitWarning::describedNamingNoUnit(description) : description,
                          std::string(list) + "'s description");
        }
        if (s.output) {
            d.typeInto("Text1", s.input);
            d.clickConvert();
            m.expectEqual(d.text("Text2"), *s.output, "the output");
        }
    }
    return m;
}

// The tab stops, from the description.
inline std::vector<std::string_view> focusCycle() {
    std::vector<std::string_view> stops;
    for (const ControlDescription* c : inTabOrder(tavrin::form1::window))
        if (takesFocus(*c))
            stops.push_back(c->name);
    return stops;
}

// How many Tab presses move the focus from one stop to another.
inline int tabsBetween(std::string_view from, std::string_view to) {
    const std::vector<std::string_view> stops = focusCycle();
    const auto place = [&](std::string_view name) {
        return int(std::find(stops.begin(), stops.end(), name) - stops.begin());
    };
    const int n = int(stops.size());
    return ((place(to) - place(from)) % n + n) % n;
}

template <typename Driver> Mismatches focusGoesRound(Driver& d) {
    Mismatches m;
    const std::vector<std::string_view> cycle = focusCycle();
    const std::size_t n = cycle.size();
    m.in("at open");
    m.expectEqual(d.focused(), focusOrder[0], "the focus");
    m.in("Tab");
    std::vector<std::string> visited{d.focused()};
    for (std::size_t i = 1; i <= n; ++i) {
        d.pressTab(false);
        m.expectEqual(d.focused(), cycle[i % n], "the focus");
        visited.push_back(d.focused());
    }
    m.in("Shift+Tab");
    for (std::size_t i = 1; i <= n; ++i) {
        d.pressTab(true);
        m.expectEqual(d.focused(), cycle[(n - i) % n], "the focus");
    }
    m.in("the order of the stops");
    auto next = visited.begin();
    for (std::string_view stop : focusOrder) {
        next = std::find(next, visited.end(), stop);
        m.expect(next != visited.end(), std::string(stop) + " after the stops before it");
    }
    return m;
}

// "Über dieses Programm" opens the About window without blocking the main window; a second
// click opens no second window.
template <typename Driver> Mismatches oneAboutWindowBesideTheMainWindow(Driver& d) {
    Mismatches m;
    m.in("About window");
    const void* first = d.openAbout();
    m.expect(first != nullptr, "an About window shown");
    m.expect(d.openAbout() == first, "the same About window shown again");
    m.expectEqual(d.aboutWindows(), 1, "About windows");
    m.expect(d.isEnabled("Form1"), "the main window enabled");
    convert(d, whileAboutIsOpen, m);
    return m;
}

} // namespace tavrin::scenarios::form1
