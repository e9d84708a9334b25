// Tests of the shared window descriptions: twips at several densities, font fitting (also the
// output box's stretch), the handler and menu entry checks, the links' commands, the main
// window's copy, and the table consistency both front ends rely on.
#include "about_links.h"
#include "contrast.h"
#include "event_handlers.h"
#include "font_size_fit.h"
#include "form1_description.h"
#include "main_window_actions.h"
#include "message_box_keys.h"
#include "no_unit_warning.h"
#include "output_font.h"
#include "test_about_settings.h"
#include "uberf_description.h"
#include "uberf_scenarios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavrin {
namespace {

constexpr Colour blue = colour::blue;
constexpr Colour black = colour::black;

// An author and a homepage for the controls that show a setting.
const AboutSettings shownSettings =
    aboutSettingsWith({{&AboutSettings::authorName, "Erika"},
                       {&AboutSettings::homepageAddress, "https://www.example.org/"}});

TEST(Colour, ReadsWindowsByteOrder) {
    EXPECT_EQ(blue.blue(), 255);
    EXPECT_EQ(blue.red(), 0);
    constexpr Colour mixed{0x00123456};
    EXPECT_EQ(mixed.red(), 0x56);
    EXPECT_EQ(mixed.green(), 0x34);
    EXPECT_EQ(mixed.blue(), 0x12);
    EXPECT_EQ(colour::lightGrey.red(), 224);
    EXPECT_EQ(colour::lightGrey.green(), 224);
    EXPECT_EQ(colour::lightGrey.blue(), 224);
}

TEST(Twips, BecomePixelsAtAnyDensity) {
    struct Case {
        int twips, dpi, pixels;
    };
    const Case cases[] = {
        {15, 96, 1},
        {7, 96, 0},
        {8, 96, 1},
        {1215, 96, 81},
        {1215, 144, 122}, // 121.5 rounds up
        {285, 120, 24},
        {0, 96, 0},
        {22, 96, 1},
        {23, 96, 2}, // 1.5 pixels rounds up
        // The windows' client sizes, the About window's place.
        {3480, 96, 232},
        {1896, 96, 126},
        {3480, 192, 464},
        {1896, 192, 253},
        {3804, 96, 254},
        {2940, 96, 196},
        {3804, 192, 507},
        {2940, 192, 392},
        {3204, 96, 214},
        {2256, 96, 150},
        {3204, 192, 427},
        {2256, 192, 301},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pixelsFromTwips(c.twips, c.dpi), c.pixels) << c.twips << " at " << c.dpi;
}

TEST(FontSizeFit, FindsTheLargestHalfPointBelowTheStartWhereverTheSearchBegins) {
    struct Case {
        double start, guess;
        double largestFitting; // the texts fit at this size and smaller
        double expected;
    };
    const Case cases[] = {
        {9, 9, 8, 8},          {9, 7, 8, 8},        // from above, and from below
        {9, 8, 8, 8},          {9, 3, 8, 8},        // a guess below six points starts at six
        {9, 20, 9, 8.5},       {9, 9, 100, 8.5},    // never the start size or above
        {9.75, 9.75, 99, 9.5}, {9.75, 7, 9.6, 9.5}, // a start between two half points
        {9, 8, 7.3, 7},        {9, 6.5, 7.3, 7},    // only half-point sizes are tried
        {9, 8, 5, 6},          {9, 6, 0, 6},        // nothing fits: the smallest size
        {6, 6, 6, 6},          {5, 5, 9, 6},        // a start at or below six points
    };
    for (const Case& c : cases) {
        const double found = largestFittingPointSize(c.start, c.guess, [&](double size) {
            EXPECT_GE(size, smallestPointSize);
            EXPECT_TRUE(size < c.start || size == smallestPointSize) << size;
            EXPECT_EQ(size, std::floor(size / pointSizeStep) * pointSizeStep);
            return size <= c.largestFitting;
        });
        EXPECT_EQ(found, c.expected) << "start " << c.start << ", guess " << c.guess;
    }
}

// The output box's font: the start size if the text fits; else smaller in half points down to
// the minimum; then narrower, down to the narrowest. Here a text fits when size × stretch is at
// most `room`, since a text's width grows with both.
TEST(OutputFont, ShrinksToTheFloorAndThenNarrows) {
    struct Case {
        double start, room;
        OutputFont expected;
    };
    const Case cases[] = {
        {9, 9, {9}},                     // fits: the start itself
        {9, 100, {9}},                   // and never larger
        {9.75, 9.75, {9.75}},            // a start between two half points stays
        {9, 7.3, {7}},                   // the largest half point that fits
        {9.75, 9.6, {9.5}},              //
        {9, 6, {6}},                     // the minimum size, at normal width
        {9, 5.5, {6, 90}},               // then narrower: 6 × 90 % = 5.4
        {9, 4.8, {6, narrowestStretch}}, // the narrowest that fits
        {9, 1, {6, narrowestStretch}},   // nothing fits: the narrowest at the minimum
        {5, 4.5, {5, 90}},               // a start below the minimum narrows at once
        {6, 6, {6}},                     //
    };
    for (const Case& c : cases) {
        const OutputFont found = outputFont(c.start, c.start, [&](OutputFont font) {
            EXPECT_LE(font.pointSize, c.start);
            EXPECT_GE(font.pointSize, std::min(c.start, smallestPointSize));
            EXPECT_TRUE(font.stretch == 100 ||
                        font.pointSize == std::min(c.start, smallestPointSize))
                << "narrowed at " << font.pointSize;
            EXPECT_GE(font.stretch, narrowestStretch);
            EXPECT_EQ(font.stretch % stretchStep, 0);
            return font.pointSize * font.stretch / 100 <= c.room;
        });
        EXPECT_EQ(found, c.expected) << "start " << c.start << ", room " << c.room << ": "
                                     << found.pointSize << " at " << found.stretch << " %";
    }
}

TEST(WindowDescriptions, NamesIdsAndTabOrderAreEachUsedOnce) {
    for (const WindowDescription* window : {&form1::window, &uberf::window}) {
        std::set<std::string_view> names;
        std::set<int> ids;
        std::vector<int> tabs;
        for (const ControlDescription& c : window->controls) {
            EXPECT_TRUE(names.insert(c.name).second) << c.name;
            EXPECT_TRUE(ids.insert(c.id).second) << c.name;
            if (c.tabIndex >= 0)
                tabs.push_back(c.tabIndex);
            // Every control lies inside the window's client area.
            EXPECT_LE(c.place.left + c.place.width, window->clientSize.width) << c.name;
            EXPECT_LE(c.place.top + c.place.height, window->clientSize.height) << c.name;
        }
        std::sort(tabs.begin(), tabs.end());
        for (std::size_t i = 0; i < tabs.size(); ++i)
            EXPECT_EQ(tabs[i], int(i)) << window->name;
    }
}

TEST(WindowDescriptions, ControlsComeInTabOrderThoseWithoutFocusLast) {
    const auto names = [](const WindowDescription& window) {
        std::vector<std::string_view> ordered;
        for (const ControlDescription* c : inTabOrder(window))
            ordered.push_back(c->name);
        return ordered;
    };
    // The real windows: every control once, tab indices rising, controls without one last.
    for (const WindowDescription* window : {&form1::window, &uberf::window}) {
        const std::vector<const ControlDescription*> ordered = inTabOrder(*window);
        ASSERT_EQ(ordered.size(), window->controls.size()) << window->name;
        for (std::size_t i = 1; i < ordered.size(); ++i) {
            const int before = ordered[i - 1]->tabIndex, here = ordered[i]->tabIndex;
            EXPECT_TRUE(here < 0 ? true : before >= 0 && before < here)
                << window->name << " " << ordered[i]->name;
        }
    }
    const ControlDescription controls[] = {
        {.name = "A", .id = 1, .kind = ControlKind::Label, .place = {}},
        {.name = "B", .id = 2, .kind = ControlKind::Button, .place = {}, .tabIndex = 1},
        {.name = "C", .id = 3, .kind = ControlKind::Label, .place = {}},
        {.name = "D", .id = 4, .kind = ControlKind::TextBox, .place = {}, .tabIndex = 0},
    };
    const WindowDescription window{
        .name = "W", .caption = {}, .clientSize = {}, .place = std::nullopt, .controls = controls};
    EXPECT_EQ(names(window), (std::vector<std::string_view>{"D", "B", "A", "C"}));
}

// Tab and Shift+Tab stop at boxes, lists, buttons and links, in tab index order. Never at a
// label that is not a link (the convert label is for the mouse only), nor at the disabled
// output box.
TEST(WindowDescriptions, TheTabOrderStopsAtWhatTakesTheFocus) {
    const auto stops = [](const WindowDescription& window) {
        std::vector<std::string_view> found;
        for (const ControlDescription* c : inTabOrder(window))
            if (takesFocus(*c))
                found.push_back(c->name);
        return found;
    };
    EXPECT_EQ(stops(form1::window),
              (std::vector<std::string_view>{"Combo1", "Combo2", "Text1", "Command1"}));
    EXPECT_EQ(stops(uberf::window),
              (std::vector<std::string_view>{"Label5", "Label9", "Command1"}));

    const LinkDescription link{.program = "p", .addressBefore = {}, .address = nullptr};
    const ControlDescription controls[] = {
        {.name = "Link",
         .id = 1,
         .kind = ControlKind::Label,
         .place = {},
         .tabIndex = 0,
         .clickable = true,
         .link = link},
        {.name = "Clickable",
         .id = 2,
         .kind = ControlKind::Label,
         .place = {},
         .tabIndex = 1,
         .clickable = true},
        {.name = "Disabled link",
         .id = 3,
         .kind = ControlKind::Label,
         .place = {},
         .tabIndex = 2,
         .enabled = false,
         .clickable = true,
         .link = link},
        {.name = "Link out of the order",
         .id = 4,
         .kind = ControlKind::Label,
         .place = {},
         .clickable = true,
         .link = link},
    };
    const WindowDescription window{
        .name = "W", .caption = {}, .clientSize = {}, .place = std::nullopt, .controls = controls};
    EXPECT_EQ(stops(window), (std::vector<std::string_view>{"Link"}));
}

TEST(WindowDescriptions, TheLinksShowTheSettingsAndTheOtherControlsTheirTexts) {
    EXPECT_EQ(shownText(control(uberf::window, "Label5"), shownSettings), "Erika");
    EXPECT_EQ(shownText(control(uberf::window, "Label9"), shownSettings),
              "https://www.example.org/");
    EXPECT_EQ(shownText(control(uberf::window, "Label8"), shownSettings), "Homepage:");
}

// A dark or high-contrast theme's light text would vanish on the light grey and the light wood,
// so texts there keep their own colour; every other control takes the theme's.
TEST(WindowDescriptions, TextsOnFixedBackgroundsHaveAColourOfTheirOwn) {
    struct Case {
        const WindowDescription& window;
        std::string_view name;
        std::optional<Colour> textColour;
    };
    const Case cases[] = {
        {form1::window, "Label1", black},        {form1::window, "Text1", std::nullopt},
        {form1::window, "Combo1", std::nullopt}, {form1::window, "Text2", std::nullopt},
        {form1::window, "Combo2", std::nullopt}, {form1::window, "Command1", std::nullopt},
        {uberf::window, "Label1", black},        {uberf::window, "Label2", black},
        {uberf::window, "Label3", black},        {uberf::window, "Label4", black},
        {uberf::window, "Label5", blue},         {uberf::window, "Label8", black},
        {uberf::window, "Label9", blue},         {uberf::window, "Command1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shownTextColour(c.window, control(c.window, c.name)), c.textColour)
            << c.window.name << " " << c.name;
    const ControlDescription& label1 = control(form1::window, "Label1");
    const Colour grey = *label1.background;
    EXPECT_GE(contrastRatio({0, 0, 0}, {grey.red(), grey.green(), grey.blue()}), 4.5);

    // Without a picture, a transparent label is on the theme's background and takes the theme's
    // text colour too.
    const ControlDescription controls[] = {
        {.name = "A", .id = 1, .kind = ControlKind::Label, .place = {}},
        {.name = "B", .id = 2, .kind = ControlKind::Label, .place = {}, .textColour = blue},
    };
    const WindowDescription plain{
        .name = "W", .caption = {}, .clientSize = {}, .place = std::nullopt, .controls = controls};
    EXPECT_EQ(shownTextColour(plain, controls[0]), std::nullopt);
    EXPECT_EQ(shownTextColour(plain, controls[1]), blue);
}

// Rows and windows ask only for what both front ends support; anything more would look
// different in one of them.
TEST(WindowDescriptions, EveryWindowAndControlAsksOnlyForWhatBothFrontEndsCanShow) {
    for (const WindowDescription* window : {&form1::window, &uberf::window}) {
        // The window's first focus is a control that can take it.
        const ControlDescription& first = control(*window, window->firstFocus);
        EXPECT_TRUE(takesFocus(first)) << window->name;
        EXPECT_FALSE(accessibleName(*window).empty()) << window->name;
        // Windows keeps a window in place only if it has no border to drag; the X11 hint that
        // keeps it in place also keeps it out of the task bar.
        if (!window->frame.movable) {
            EXPECT_EQ(window->frame.border, WindowBorder::None) << window->name;
            EXPECT_FALSE(window->frame.inTaskBar) << window->name;
        }
        for (const ControlDescription& c : window->controls) {
            // A box or list has no caption, so it needs an accessible name.
            EXPECT_FALSE(accessibleName(c, shownSettings).empty()) << window->name << " " << c.name;
            // Only a clickable label may change its role or its cursor.
            if (c.role != AccessibleRole::Default || c.cursor != Cursor::Arrow) {
                EXPECT_TRUE(c.clickable) << window->name << " " << c.name;
            }
            if (c.clickable) {
                EXPECT_EQ(c.kind, ControlKind::Label) << window->name << " " << c.name;
            }
            // A control has its own font or is fitted alone, not both.
            EXPECT_FALSE(c.font && c.fitsAlone) << window->name << " " << c.name;
            // Only a text box can be a live region: on Windows the edit control reports it.
            if (c.live) {
                EXPECT_EQ(c.kind, ControlKind::TextBox) << window->name << " " << c.name;
            }
        }
        // Enter and Escape click a control that can be clicked.
        for (std::string_view clicked : {window->enterClicks, window->escapeClicks}) {
            if (clicked.empty())
                continue;
            const ControlDescription& c = control(*window, clicked);
            EXPECT_TRUE(c.clickable || c.kind == ControlKind::Button)
                << window->name << " " << c.name;
        }
    }
    EXPECT_EQ(form1::window.enterClicks, "Label1");
    EXPECT_EQ(uberf::window.escapeClicks, "Command1");
    // Escape in the main window does nothing: it is not a dialog to cancel.
    EXPECT_TRUE(form1::window.escapeClicks.empty());
}

// The exclamation mark is cut out of the triangle, to show in the field's background colour:
// every corner of its stroke and dot lies inside the triangle.
TEST(NoUnitWarning, TheMarksExclamationLiesInsideItsTriangle) {
    namespace mark = noUnitWarning;
    const auto inside = [](double x, double y) {
        const auto side = [&](mark::GridPoint a, mark::GridPoint b) {
            return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        };
        const double ab = side(mark::triangle[0], mark::triangle[1]);
        const double bc = side(mark::triangle[1], mark::triangle[2]);
        const double ca = side(mark::triangle[2], mark::triangle[0]);
        return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
    };
    for (const mark::GridPoint p : mark::triangle) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, mark::grid);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, mark::grid);
    }
    for (const mark::GridRect r : {mark::bar, mark::dot})
        for (const double x : {double(r.left), double(r.left + r.width)})
            for (const double y : {double(r.top), double(r.top + r.height)})
                EXPECT_TRUE(inside(x, y)) << x << "," << y;
    // The stroke is above the dot, with a gap between them.
    EXPECT_LT(mark::bar.top + mark::bar.height, mark::dot.top);
    // The mark and its gap fit in a list's height, with room for the text beside it.
    for (std::string_view list : {"Combo1", "Combo2"}) {
        const TwipsRect place = control(form1::window, list).place;
        EXPECT_LT(mark::side, place.height - 2 * mark::gap) << list;
        EXPECT_LT(mark::side + 2 * mark::gap, place.width / 4) << list;
    }
}

TEST(NoUnitWarning, AssistiveTechnologyHearsTheWarningFirst) {
    const AboutSettings settings{};
    EXPECT_EQ(noUnitWarning::describedNamingNoUnit(
                  accessibleDescription(control(form1::window, "Combo1"), settings)),
              "Keine Einheit dieser Liste. Die Einheit der eingegebenen Zahl");
    EXPECT_EQ(noUnitWarning::describedNamingNoUnit(
                  accessibleDescription(control(form1::window, "Combo2"), settings)),
              "Keine Einheit dieser Liste. Die Einheit, in die umgerechnet wird");
}

TEST(WindowDescriptions, AssistiveTechnologyHearsTheSettingsTheLinksShow) {
    EXPECT_EQ(accessibleName(control(uberf::window, "Label5"), shownSettings), "Erika");
    EXPECT_EQ(accessibleDescription(control(uberf::window, "Label5"), shownSettings),
              "Schreibt eine E-Mail an erika@example.org");
    EXPECT_EQ(accessibleDescription(control(uberf::window, "Label9"), shownSettings),
              "Öffnet die Homepage");
    EXPECT_EQ(accessibleName(control(form1::window, "Combo1"), shownSettings), "Ausgangseinheit");
    EXPECT_EQ(accessibleName(form1::window), "Tavrin Einheitenumrechner");
    EXPECT_EQ(accessibleName(uberf::window), "Über Tavrin Einheitenumrechner");
}

// Each link's command, as the About window's scenario expects from both front ends.
TEST(AboutLinks, StartTheFileBrowserWithTheAddresses) {
    namespace expected = scenarios::uberf;
    for (const expected::Click& click : expected::clicks) {
        const ControlDescription& row = control(uberf::window, click.control);
        if (!expected::startsACommand(click))
            continue;
        ASSERT_TRUE(row.link) << row.name;
        const ShellCommand command = linkCommand(*row.link, testAboutSettings);
        EXPECT_EQ(command.program, expected::commandProgram) << row.name;
        EXPECT_EQ(command.argument, *click.argument) << row.name;
        EXPECT_EQ(command.windowStyle, expected::commandWindowStyle) << row.name;
    }
}

// A key held down as the box opens answers it neither by its repeats nor by its release. A key
// pressed while it is shown does, held or not, until it is released.
TEST(MessageBoxKeys, TakeOnlyKeysPressedWhileTheBoxShows) {
    constexpr int enter = 13, space = 32;
    struct Event {
        int key;
        KeyEvent event;
        bool taken;
    };
    struct Case {
        const char* name;
        std::vector<Event> events;
    };
    using enum KeyEvent;
    const Case cases[] = {
        {"held from before",
         {{enter, Repeat, false}, {enter, Repeat, false}, {enter, Release, false}}},
        {"pressed while shown",
         {{enter, Press, true}, {enter, Repeat, true}, {enter, Release, true}}},
        {"released, then repeated",
         {{enter, Press, true}, {enter, Release, true}, {enter, Repeat, false}}},
        {"another key held from before",
         {{space, Repeat, false},
          {enter, Press, true},
          {space, Release, false},
          {enter, Repeat, true}}},
    };
    for (const Case& c : cases) {
        MessageBoxKeys keys;
        int step = 0;
        for (const Event& e : c.events)
            EXPECT_EQ(keys.takes(e.key, e.event), e.taken) << c.name << ", event " << ++step;
    }
}

// The checks a window's handler rows must pass to compile, run on rows that break them.
TEST(EventHandlers, RowsThatDoNotFitTheWindowAreRefused) {
    enum class Action { Do };
    enum : int { Plain = 1, Clickable = 2, Link = 3, Button = 4 };
    constexpr LinkDescription link{"explorer.exe", {}, &AboutSettings::homepageAddress};
    const ControlDescription controls[] = {
        {.name = "Plain", .id = Plain, .kind = ControlKind::Label, .place = {}},
        {.name = "Clickable",
         .id = Clickable,
         .kind = ControlKind::Label,
         .place = {},
         .clickable = true},
        {.name = "Link",
         .id = Link,
         .kind = ControlKind::Label,
         .place = {},
         .textColour = colour::blue,
         .clickable = true,
         .link = link},
        {.name = "Button", .id = Button, .kind = ControlKind::Button, .place = {}},
    };
    const WindowDescription window{
        .name = "W", .caption = {}, .clientSize = {}, .place = std::nullopt, .controls = controls};
    using Rows = std::vector<EventHandler<Action>>;
    const Rows fitting{
        {"W", Event::Load, Action::Do},       {"W", Event::MouseMove, Action::Do},
        {"W", Event::CopyKey, Action::Do},    {"Clickable", Event::Click, Action::Do},
        {"Link", Event::Click, Action::Do},   {"Link", Event::MouseMove, Action::Do},
        {"Button", Event::Click, Action::Do},
    };
    EXPECT_TRUE(handlersFit(window, fitting));
    struct Case {
        const char* fault;
        Rows rows;
    };
    const auto with = [&](EventHandler<Action> extra) {
        Rows rows = fitting;
        rows.push_back(extra);
        return rows;
    };
    const auto without = [&](std::string_view control, Event event) {
        Rows rows = fitting;
        std::erase_if(rows,
                      [&](const auto& h) { return h.control == control && h.event == event; });
        return rows;
    };
    const Case cases[] = {
        {"a click of a plain label", with({"Plain", Event::Click, Action::Do})},
        {"a pointer move over a button", with({"Button", Event::MouseMove, Action::Do})},
        {"a click of the window", with({"W", Event::Click, Action::Do})},
        {"the copy keys of a control", with({"Button", Event::CopyKey, Action::Do})},
        {"two rows for one event", with({"Button", Event::Click, Action::Do})},
        {"a clickable label that does nothing", without("Clickable", Event::Click)},
        {"a link that never shows the pointer on it", without("Link", Event::MouseMove)},
    };
    for (const Case& c : cases)
        EXPECT_THROW(handlersFit(window, c.rows), const char*) << c.fault;
    // A control of another window: the lookup reports that this window has no such name.
    EXPECT_THROW(handlersFit(window, with({"Other", Event::Click, Action::Do})), std::out_of_range);

    // A link must be a clickable label with its own text colour.
    ControlDescription uncoloured[std::size(controls)];
    std::copy(std::begin(controls), std::end(controls), uncoloured);
    uncoloured[2].textColour = std::nullopt;
    const WindowDescription faulty{.name = "W",
                                   .caption = {},
                                   .clientSize = {},
                                   .place = std::nullopt,
                                   .controls = uncoloured};
    EXPECT_THROW(handlersFit(faulty, fitting), const char*);
}

// The checks of a window's menu entries, run on rows that break them.
TEST(MenuEntries, RowsThatDoNotFitTheWindowAreRefused) {
    enum class Action { Do, Other };
    using Rows = std::vector<MenuEntry<Action>>;
    const Rows fitting{{"Text1", "Kopieren", "Strg+C", Action::Do},
                       {"Text1", "Einfügen", {}, Action::Other},
                       {"Text2", "Kopieren", {}, Action::Do}};
    EXPECT_TRUE(menuEntriesFit(form1::window, fitting));
    EXPECT_TRUE(hasMenuEntries(fitting, "Text2"));
    EXPECT_FALSE(hasMenuEntries(fitting, "Combo1"));
    EXPECT_THROW(menuEntriesFit(form1::window, Rows{{"Text1", {}, {}, Action::Do}}), const char*)
        << "an entry without a text";
    EXPECT_THROW(menuEntriesFit(form1::window, Rows{{"Text1", "Kopieren", {}, Action::Do},
                                                    {"Text1", "Kopieren", {}, Action::Other}}),
                 const char*)
        << "one text twice in a menu";
    EXPECT_THROW(menuEntriesFit(form1::window, Rows{{"Text9", "Kopieren", {}, Action::Do}}),
                 std::out_of_range)
        << "a control the window does not have";
}

TEST(MenuEntries, ShowTheirKeysAfterATab) {
    EXPECT_EQ(shownEntryText(MenuEntry<int>{"Text2", "Kopieren", "Strg+C", 0}), "Kopieren\tStrg+C");
    EXPECT_EQ(shownEntryText(MenuEntry<int>{"Text2", "Kopieren", {}, 0}), "Kopieren");
}

// The main window's actions, with a toolkit that records what they ask of it.
class CopyOutput : public testing::Test {
protected:
    void SetUp() override {
        toolkit.text = [this](std::string_view box) { return texts[std::string(box)]; };
        toolkit.copyToClipboard = [this](std::string_view text) {
            if (clipboardTaken)
                clipboard = text;
            return clipboardTaken;
        };
        toolkit.showMessage = [this](std::string_view caption, std::string_view text) {
            messages.push_back(std::string(caption) + ": " + std::string(text));
        };
    }
    void copy() { runMainWindowAction(form1::Action::CopyOutput, toolkit); }

    MainWindowToolkit toolkit;
    std::map<std::string, std::string> texts{{"Text1", "12"}, {"Text2", "144"}};
    bool clipboardTaken = true;
    std::optional<std::string> clipboard;
    std::vector<std::string> messages;
};

TEST_F(CopyOutput, PutsTheOutputBoxsTextOnTheClipboard) {
    EXPECT_TRUE(mainWindowActionAvailable(form1::Action::CopyOutput, toolkit));
    copy();
    EXPECT_EQ(clipboard, "144");
    EXPECT_TRUE(messages.empty());
    // The copy keys and the menu entry run the same action.
    const auto* keys = handlerOf(form1::handlers, form1::window.name, Event::CopyKey);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->action, form1::Action::CopyOutput);
    ASSERT_EQ(form1::menuEntries.size(), 1u);
    EXPECT_EQ(form1::menuEntries[0].action, form1::Action::CopyOutput);
}

// An empty output leaves the clipboard unchanged, and its menu entry is greyed out.
TEST_F(CopyOutput, AnEmptyOutputCopiesNothing) {
    texts["Text2"] = "";
    EXPECT_FALSE(mainWindowActionAvailable(form1::Action::CopyOutput, toolkit));
    copy();
    EXPECT_EQ(clipboard, std::nullopt);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(mainWindowActionAvailable(form1::Action::Convert, toolkit));
}

TEST_F(CopyOutput, AClipboardThatRefusesTheTextIsTold) {
    clipboardTaken = false;
    copy();
    EXPECT_EQ(messages, std::vector<std::string>{std::string(form1::applicationTitle) + ": " +
                                                 std::string(form1::outputNotCopied)});
}

} // namespace
} // namespace tavrin
