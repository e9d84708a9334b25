#include "drawn_pixels.h"
#include "form1_description.h"
#include "icon_size.h"
#include "input_limit.h"
#include "longest_outputs.h"
#include "message_box_description.h"
#include "no_unit_warning.h"
#include "output_box.h"
#include "output_font.h"
#include "pixel_layout.h"
#include "scenario_drivers.h"
#include "uberf.h"
#include "uberf_description.h"
#include "window_test_support.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace tavrin::win32 {
namespace {

using form1::Combo1;
using form1::Combo2;
using form1::Command1;
using form1::Label1;
using form1::Text1;
using form1::Text2;

RECT rectOf(HWND control) { return placeInParent(control); }

class Form1Test : public Form1Fixture {
protected:
    void convert() { click(control(Label1)); }
    void setInput(const std::wstring& text) { typeInto(control(Text1), text); }
    std::wstring output() const { return textOf(control(Text2)); }
    Win32Form1Driver driver() { return {*form, messageBox, annotations}; }
};

TEST_F(Form1Test, OpensShowingOneKilometreAsOneKilometre) {
    wchar_t className[32] = {};
    GetClassNameW(form->handle(), className, 32);
    EXPECT_STREQ(className, L"TavrinForm1");
    auto d = driver();
    EXPECT_SCENARIO(scenarios::form1::opening(d));
}

TEST_F(Form1Test, IsAFixedWindowWithTheCloseBoxOnlyAndItsIcon) {
    ASSERT_EQ(form->dpi(), 96);
    auto d = driver();
    EXPECT_SCENARIO(scenarios::form1::layout(d));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(form->handle(), GWL_STYLE));
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);

    for (auto [kind, size] : {std::pair{ICON_BIG, 32}, std::pair{ICON_SMALL, 16}}) {
        auto icon = reinterpret_cast<HICON>(SendMessageW(form->handle(), WM_GETICON, kind, 0));
        ASSERT_NE(icon, nullptr) << size;
        EXPECT_EQ(iconSize(icon).cx, size);
        EXPECT_EQ(iconSize(icon).cy, size);
    }
}

// The widths of the runs of empty columns between the first column with ink and the last.
std::vector<int> gapsBetweenInk(const std::vector<bool>& inked) {
    const auto first = std::find(inked.begin(), inked.end(), true);
    const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
    std::vector<int> gaps;
    int run = 0;
    for (auto column = first; column < last; ++column) {
        if (!*column) {
            ++run;
        } else if (run > 0) {
            gaps.push_back(run);
            run = 0;
        }
    }
    return gaps;
}

// "Umwandeln in" is drawn as its font spaces it, the word space the only wide gap. (Drawn at
// Wine's measured widths, "Umwandeln" would fall apart after its "m".)
TEST_F(Form1Test, Label1DrawsItsTextAsTheFontSpacesIt) {
    HWND label = control(Label1);
    RECT client{};
    GetClientRect(label, &client);
    const DrawnPixels shown = drawnPixels(client.right, client.bottom, [&](HDC dc, HDC) {
        SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    });
    const std::wstring text = textOf(label);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    const DrawnPixels alone = drawnPixels(client.right, client.bottom, [&](HDC dc, HDC) {
        RECT all = client;
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        const HGDIOBJ previous = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        ExtTextOutW(dc, 0, 0, 0, nullptr, text.c_str(), UINT(text.size()), nullptr);
        SelectObject(dc, previous);
    });
    const std::vector<int> drawnGaps = gapsBetweenInk(inkedColumns(shown));
    const std::vector<int> fontGaps = gapsBetweenInk(inkedColumns(alone));
    ASSERT_FALSE(fontGaps.empty());
    EXPECT_EQ(drawnGaps, fontGaps);
}

TEST_F(Form1Test, Label1HasASingleBorderOnLightGrey) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control(Label1), GWL_STYLE));
    EXPECT_TRUE(style & WS_BORDER);
    EXPECT_TRUE(style & SS_CENTER);
    EXPECT_TRUE(style & SS_NOTIFY);
    HDC dc = GetDC(control(Label1));
    const LRESULT brush =
        SendMessageW(form->handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(control(Label1)));
    EXPECT_EQ(GetBkColor(dc), RGB(224, 224, 224));
    LOGBRUSH fill{};
    GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof fill, &fill);
    EXPECT_EQ(fill.lbColor, RGB(224, 224, 224));
    ReleaseDC(control(Label1), dc);
}

// At twice the density every place and size is twice as many pixels, the font too.
TEST_F(Form1Test, LaysItselfOutAgainAtAnotherDpi) {
    for (int dpi : {192, 96}) {
        RECT suggested{};
        GetWindowRect(form->handle(), &suggested);
        SendMessageW(form->handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        pump();
        EXPECT_EQ(form->dpi(), dpi);
        auto d = driver();
        EXPECT_SCENARIO(scenarios::form1::layout(d));
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control(Text1), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        const double points = std::abs(font.lfHeight) * 72.0 / dpi;
        EXPECT_GE(points, 6) << dpi;
        EXPECT_LE(points, 12) << dpi;
    }
}

// The places both front ends' tests expect, worked out apart from the program's own layout.
TEST(PixelLayout, TwipsBecomePixelsAtTheDpi) {
    for (int dpi : {96, 120, 144, 192}) {
        for (const WindowDescription* window : {&form1::window, &uberf::window})
            for (const ControlDescription& c : window->controls)
                EXPECT_EQ(pixelRectOf(pixelRect(c.place, dpi)), scenarios::pixelPlace(c.place, dpi))
                    << c.name << " at " << dpi;
        const SIZE client = pixelSize(form1::window.clientSize, dpi);
        const TwipsSize size = form1::window.clientSize;
        EXPECT_EQ(pixelRectOf({0, 0, client.cx, client.cy}),
                  scenarios::pixelPlace({0, 0, size.width, size.height}, dpi));
    }
    const SIZE veneer = pictureSize({411, 394}, 192);
    EXPECT_EQ(veneer.cx, 822);
    EXPECT_EQ(veneer.cy, 788);
    EXPECT_EQ(pictureSize({411, 394}, 96).cx, 411);
}

TEST_F(Form1Test, FocusStartsOnTheSourceListAndTabsThroughTheInputs) {
    auto d = driver();
    EXPECT_SCENARIO(scenarios::form1::focusGoesRound(d));
    EXPECT_FALSE(GetWindowLongPtrW(control(Label1), GWL_STYLE) & WS_TABSTOP);
    EXPECT_FALSE(GetWindowLongPtrW(control(Text2), GWL_STYLE) & WS_TABSTOP);
    // No default button: the About button stays a plain push button, even with the focus.
    EXPECT_EQ(GetWindowLongPtrW(control(Command1), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
}

// Return presses the focused button, as Space does, and in the input box it converts; no button
// is a default button.
TEST_F(Form1Test, EnterPressesTheFocusedButtonAndConvertsInTheInputBox) {
    SetFocus(control(Text1));
    setInput(L"12a");
    pressKey(VK_RETURN);
    EXPECT_EQ(form->aboutWindow(), nullptr);
    EXPECT_EQ(messageBox.shown.size(), 1u);
    EXPECT_EQ(output(), L"1");

    SetFocus(control(Command1));
    pressKey(VK_RETURN);
    ASSERT_NE(form->aboutWindow(), nullptr);
    SendMessageW(control(*form->aboutWindow(), uberf::Command1), BM_CLICK, 0, 0);
    pump();
    ASSERT_EQ(form->aboutWindow(), nullptr);

    SetFocus(control(Command1));
    pressKey(VK_SPACE);
    EXPECT_NE(form->aboutWindow(), nullptr);
    EXPECT_EQ(messageBox.shown.size(), 1u);
}

TEST_F(Form1Test, EnterConvertsInTheInputBoxAndInTheLists) {
    auto d = driver();
    EXPECT_SCENARIO(scenarios::form1::enterConverts(d));
}

// Held down, Enter converts once: its repeats would show the message again and again.
TEST_F(Form1Test, AHeldEnterConvertsOnce) {
    setInput(L"12a");
    SetFocus(control(Text1));
    for (const LPARAM repeat : {LPARAM(0), LPARAM(1) << 30, LPARAM(1) << 30})
        PostMessageW(control(Text1), WM_KEYDOWN, VK_RETURN, 1 | repeat);
    PostMessageW(control(Text1), WM_KEYUP, VK_RETURN, 0xC0000001);
    pump();
    EXPECT_EQ(messageBox.shown.size(), 1u);
}

// With its list open, Enter picks the entry there, and converts nothing; closed, it converts.
TEST_F(Form1Test, EnterInAnOpenListPicksItsEntry) {
    HWND combo = control(Combo1);
    setInput(L"2");
    SetWindowTextW(control(Text2), L"vorher");
    SetFocus(editOf(combo));
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    pump();
    ASSERT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    for (int down = unit::Km; down < unit::Meilen; ++down) // from Km down to Meilen
        pressKey(VK_DOWN);
    pressKey(VK_RETURN);
    EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(textOf(combo), L"Meilen");
    EXPECT_EQ(form->listIndex(Combo1), unit::Meilen);
    EXPECT_EQ(output(), L"vorher");
    pressKey(VK_RETURN);
    EXPECT_EQ(output(), L"3,218");
}

TEST_F(Form1Test, AListThatNamesNoUnitSaysSo) {
    auto d = driver();
    EXPECT_SCENARIO(scenarios::form1::aListThatNamesNoUnitSaysSo(d));
}

// The mark stands at the field's end, the text keeps clear of it, and a tooltip over the whole
// field says why; drawn in the field's own colours.
TEST_F(Form1Test, TheNoUnitMarkStandsAtTheFieldsEndInItsColours) {
    HWND edit = editOf(control(Combo2));
    const auto rightMargin = [&] { return HIWORD(SendMessageW(edit, EM_GETMARGINS, 0, 0)); };
    const int before = rightMargin();
    typeInto(edit, L"xyz");
    ASSERT_TRUE(form->showsNoUnitMark(Combo2));
    RECT client{};
    GetClientRect(edit, &client);
    // At 96 dots per inch a grid cell is a pixel.
    const int side = pixelsFromTwips(noUnitWarning::side);
    ASSERT_EQ(side, noUnitWarning::grid);
    const POINT mark{client.right - pixelsFromTwips(noUnitWarning::gap) - side,
                     (client.bottom - side) / 2};
    EXPECT_GE(rightMargin(), client.right - mark.x);
    // What the field draws: its text's colour in the triangle (beside the exclamation mark and
    // between its stroke and its point), its background's in the exclamation mark and around.
    RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const auto at = [&](int x, int y) {
        HDC dc = GetDC(edit);
        const COLORREF colour = GetPixel(dc, mark.x + x, mark.y + y);
        ReleaseDC(edit, dc);
        return colour;
    };
    const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT), background = GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(at(3, 10), ink);
    EXPECT_EQ(at(6, 8), ink);
    EXPECT_EQ(at(6, 5), background);  // the stroke
    EXPECT_EQ(at(6, 10), background); // the point
    EXPECT_EQ(at(-2, 1), background);
    EXPECT_EQ(at(1, 1), background); // beside the triangle's top

    typeInto(edit, L"Liter");
    EXPECT_FALSE(form->showsNoUnitMark(Combo2));
    EXPECT_EQ(rightMargin(), before);
}

TEST_F(Form1Test, CopyKeysCopyTheOutputWhereNothingIsSelected) {
    auto d = driver();
    EXPECT_SCENARIO(scenarios::form1::copyKeysCopyTheOutputWhereNothingIsSelected(d));
}

TEST_F(Form1Test, TheOutputBoxsMenuCopiesIt) {
    auto d = driver();
    EXPECT_SCENARIO(scenarios::form1::theOutputBoxsMenuCopiesIt(d));
}

// Another program holds the clipboard open (here another thread, which Windows tells apart the
// same way): the copy is told as not done, and the clipboard keeps its text.
TEST_F(Form1Test, ACopyTheClipboardRefusesIsTold) {
    ASSERT_TRUE(copyToClipboard(L"vorher"));
    SetWindowTextW(control(Text2), L"144");
    HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread holder([&] {
        const bool held = OpenClipboard(nullptr);
        SetEvent(opened);
        WaitForSingleObject(done, 10000);
        if (held)
            CloseClipboard();
    });
    WaitForSingleObject(opened, 10000);
    SetFocus(control(Command1));
    pressCopyKeys();
    SetEvent(done);
    holder.join();
    CloseHandle(opened);
    CloseHandle(done);
    ASSERT_EQ(messageBox.shown.size(), 1u);
    EXPECT_EQ(messageBox.shown[0].text, form1::outputNotCopied);
    EXPECT_EQ(messageBox.shown[0].caption, form1::applicationTitle);
    EXPECT_EQ(messageBox.shown[0].owner, form->handle());
    EXPECT_EQ(clipboardText(), L"vorher");
}

TEST_F(Form1Test, ConvertsOrRefusesAsTheTableSays) {
    auto d = driver();
    EXPECT_SCENARIO(scenarios::form1::conversionsOfTheTable(d));
}

TEST_F(Form1Test, TypedUnitTextsSelectTheirEntryOrNone) {
    auto d = driver();
    EXPECT_SCENARIO(scenarios::form1::typedUnitTexts(d));
}

TEST_F(Form1Test, TypedBeginningsCompleteInline) {
    auto d = driver();
    EXPECT_SCENARIO(scenarios::form1::completionsAsTyped(d));
}

TEST_F(Form1Test, DeletingDoesNotCompleteAgain) {
    auto d = driver();
    EXPECT_SCENARIO(scenarios::form1::editingDoesNotCompleteAgain(d));
}

TEST_F(Form1Test, ATypedNameConvertsAsItsUnitAndShowsAsTheListWritesIt) {
    auto d = driver();
    EXPECT_SCENARIO(scenarios::form1::aTypedNameConverts(d));
}

TEST_F(Form1Test, Label1ConvertsOnAWholeLeftClickOnly) {
    auto d = driver();
    EXPECT_SCENARIO(scenarios::form1::label1ConvertsOnAWholeLeftClickOnly(d));
}

TEST_F(Form1Test, ADoubleClickOnTheLabelConvertsOnce) {
    HWND label = control(Label1);

    // The second press of a double-click converts no second time, nor does the third of a
    // triple-click.
    setInput(L"12a");
    mouseDown(label, centreOf(label));
    mouseUp(label, centreOf(label));
    mouseDown(label, centreOf(label), true);
    mouseUp(label, centreOf(label));
    mouseDown(label, centreOf(label));
    mouseUp(label, centreOf(label));
    pump();
    EXPECT_EQ(messageBox.shown.size(), 1u);

    // Once the double-click time has passed, a press is a new click.
    Sleep(GetDoubleClickTime() + 50);
    click(label);
    EXPECT_EQ(messageBox.shown.size(), 2u);
}

// The output box as it draws itself.
DrawnPixels drawnOutputBox(HWND text2) {
    RECT client{};
    GetClientRect(text2, &client);
    return drawnPixels(client.right, client.bottom, [&](HDC dc, HDC) {
        SendMessageW(text2, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    });
}

TEST_F(Form1Test, TheDisabledOutputBoxIsReadableFromItsFirstCharacter) {
    const std::wstring longNumber(40, L'7');
    setInput(L"8" + longNumber); // equal units copy it, whole
    convert();
    EXPECT_EQ(output(), L"8" + longNumber);
    EXPECT_FALSE(IsWindowEnabled(control(Text2)));
    // The first character stands at the start of the box.
    RECT format{};
    SendMessageW(control(Text2), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const LRESULT first = SendMessageW(control(Text2), EM_CHARFROMPOS, 0,
                                       MAKELPARAM(format.left + 1, format.top + 2));
    EXPECT_EQ(LOWORD(first), 0);

    const DrawnPixels drawn = drawnOutputBox(control(Text2));
    const COLORREF background = drawn.at(drawn.width - 1, drawn.height - 1);
    EXPECT_EQ(background, outputBackgroundColour());
    double best = 1;
    int firstInk = drawn.width;
    for (int x = 0; x < drawn.width; ++x)
        for (int y = 0; y < drawn.height; ++y)
            if (drawn.at(x, y) != background) {
                best = std::max(best, contrast(drawn.at(x, y), background));
                firstInk = std::min(firstInk, x);
            }
    EXPECT_GE(best, 4.5);
    EXPECT_GE(contrast(outputTextColour(), outputBackgroundColour()), 4.5);
    // The "8" is drawn within its box's first few pixels, not scrolled away.
    EXPECT_LE(firstInk, format.left + 4);
}

// The first and the last column of `drawn` that hold ink (on a light background), or -1, -1.
std::pair<int, int> inkSpan(const DrawnPixels& drawn) {
    const std::vector<bool> inked = inkedColumns(drawn);
    const auto first = std::find(inked.begin(), inked.end(), true);
    if (first == inked.end())
        return {-1, -1};
    const auto last = std::find(inked.rbegin(), inked.rend(), true);
    return {int(first - inked.begin()), int(inked.rend() - last) - 1};
}

// The text drawn in the font where nothing stands in its way.
DrawnPixels drawnAlone(const std::wstring& text, HFONT font) {
    return drawnPixels(1000, 100, [&](HDC dc, HDC) {
        RECT all{0, 0, 1000, 100};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        const HGDIOBJ previous = SelectObject(dc, font);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        RECT at{10, 10, 1000, 100};
        DrawTextW(dc, text.c_str(), int(text.size()), &at, DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, previous);
    });
}

// The box draws all of its text: its ink as wide as the text's own in the box's font, inside
// where the box shows text.
void expectShownWhole(HWND text2, const std::string& written, int dpi) {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(text2, WM_GETFONT, 0, 0));
    RECT format{};
    SendMessageW(text2, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const auto [first, last] = inkSpan(drawnOutputBox(text2));
    const auto [firstAlone, lastAlone] = inkSpan(drawnAlone(wideFromUtf8(written), font));
    EXPECT_GE(first, format.left) << written << " at " << dpi;
    EXPECT_LT(last, format.right) << written << " at " << dpi;
    EXPECT_EQ(last - first, lastAlone - firstAlone) << written << " at " << dpi;
}

// Every longest text the program writes, converted at each DPI: the box draws all of it, its
// ink as wide as the text's own, inside where the box shows text, in a font no smaller than
// the floor.
TEST_F(Form1Test, EveryWrittenTextShowsWholeAtEveryDpi) {
    for (const int dpi : {96, 120, 144, 192}) {
        RECT suggested{};
        GetWindowRect(form->handle(), &suggested);
        SendMessageW(form->handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        pump();
        ASSERT_EQ(form->dpi(), dpi);
        LOGFONTW smallest{};
        std::wstring smallestFor;
        for (const scenarios::WrittenOutput& row : scenarios::longestOutputs()) {
            const std::wstring written = wideFromUtf8(row.written);
            setInput(wideFromUtf8(row.input));
            pick(control(Combo1), row.source);
            pick(control(Combo2), row.target);
            convert();
            ASSERT_EQ(output(), written);

            const auto font =
                reinterpret_cast<HFONT>(SendMessageW(control(Text2), WM_GETFONT, 0, 0));
            LOGFONTW shown{};
            GetObjectW(font, sizeof shown, &shown);
            const double points = pointSize(shown, dpi);
            EXPECT_GE(points, smallestPointSize - 0.5 * 72 / dpi) << row.written << " at " << dpi;
            if (smallestFor.empty() || std::abs(shown.lfHeight) < std::abs(smallest.lfHeight) ||
                (shown.lfHeight == smallest.lfHeight && shown.lfWidth < smallest.lfWidth)) {
                smallest = shown;
                smallestFor = written;
            }

            expectShownWhole(control(Text2), row.written, dpi);
        }
        std::printf("%d DPI: smallest %.2f points (%ld pixels, width %ld) for %s\n", dpi,
                    pointSize(smallest, dpi), std::abs(smallest.lfHeight), smallest.lfWidth,
                    utf8FromWide(smallestFor).c_str());
    }
}

// A text shown as the DPI changes is fitted anew to the box at the new DPI, from the window's
// new font.
TEST_F(Form1Test, AWrittenTextIsFittedAgainAtAnotherDpi) {
    const scenarios::WrittenOutput widest = scenarios::longestOutputs().front();
    setInput(wideFromUtf8(widest.input));
    pick(control(Combo1), widest.source);
    pick(control(Combo2), widest.target);
    convert();
    ASSERT_EQ(output(), wideFromUtf8(widest.written));
    for (const int dpi : {192, 96}) {
        RECT suggested{};
        GetWindowRect(form->handle(), &suggested);
        SendMessageW(form->handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        pump();
        ASSERT_EQ(form->dpi(), dpi);
        expectShownWhole(control(Text2), widest.written, dpi);
    }
}

TEST_F(Form1Test, TakesTextsUpToTheLimitAndRefusesLongerOnesWhole) {
    auto d = driver();
    EXPECT_SCENARIO(scenarios::form1::textsUpToTheLimit(d));
}

// A way a text gets into a field, named for the failure's message.
struct WayIn {
    const char* name;
    std::function<void(HWND field)> put;
};

// The ways a paste comes: the context menu's "Einfügen" (WM_PASTE), Ctrl+V and Shift+Insert.
std::vector<WayIn> pastes() {
    const auto shiftInsert = [](HWND field) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = 0x80;
        SetKeyboardState(keys);
        SendMessageW(field, WM_KEYDOWN, VK_INSERT, 1);
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    };
    return {{"WM_PASTE, as the context menu's Einfügen",
             [](HWND field) { SendMessageW(field, WM_PASTE, 0, 0); }},
            {"Ctrl+V", [](HWND field) { SendMessageW(field, WM_CHAR, 0x16, 1); }},
            {"Shift+Insert", shiftInsert}};
}

// Each way a text gets into a field meets the same limit, in the input box and in a list.
TEST_F(Form1Test, EveryWayInMeetsTheLimit) {
    const std::wstring tooLong(longestInput + 1, L'7');
    std::vector<WayIn> ways = pastes();
    ways.insert(ways.end(), {
                                {"EM_REPLACESEL",
                                 [&](HWND field) {
                                     SendMessageW(field, EM_REPLACESEL, TRUE,
                                                  reinterpret_cast<LPARAM>(tooLong.c_str()));
                                 }},
                                {"WM_SETTEXT, as UI Automation's SetValue",
                                 [&](HWND field) {
                                     SendMessageW(field, WM_SETTEXT, 0,
                                                  reinterpret_cast<LPARAM>(tooLong.c_str()));
                                 }},
                            });
    ASSERT_TRUE(copyToClipboard(tooLong));
    for (const char* name : {"Text1", "Combo1"}) {
        HWND field = driver().field(name);
        const std::wstring before = textOf(field);
        for (const WayIn& way : ways) {
            const std::size_t shown = messageBox.shown.size();
            SetFocus(field);
            SendMessageW(field, EM_SETSEL, before.size(), static_cast<LPARAM>(before.size()));
            way.put(field);
            pump();
            EXPECT_EQ(textOf(field), before) << way.name << " in " << name;
            ASSERT_EQ(messageBox.shown.size(), shown + 1) << way.name << " in " << name;
            EXPECT_EQ(messageBox.shown.back().text, inputTooLongMessage());
            EXPECT_EQ(messageBox.shown.back().caption, form1::applicationTitle);
            EXPECT_EQ(messageBox.shown.back().owner, form->handle());
        }
    }
}

// Each way a paste comes takes the clipboard's first line, whichever line break ends it, and a
// text set whole as long as the field takes, in characters, is taken.
TEST_F(Form1Test, EveryPasteTakesTheFirstLine) {
    const std::wstring lineEnds[] = {L"\n", L"\r", L"\r\n", std::wstring(1, L'\0'), L"\u2028"};
    for (const char* name : {"Text1", "Combo1"}) {
        HWND field = driver().field(name);
        for (const WayIn& way : pastes())
            for (const std::wstring& end : lineEnds) {
                ASSERT_TRUE(copyToClipboard(L"12" + end + L"34"));
                SetFocus(field);
                SendMessageW(field, EM_SETSEL, 0, -1);
                way.put(field);
                pump();
                EXPECT_EQ(textOf(field), L"12")
                    << way.name << " in " << name << ", line end " << int(end[0]);
                // Undone as one, as any paste.
                SendMessageW(field, EM_UNDO, 0, 0);
                EXPECT_NE(textOf(field), L"12") << way.name << " undone in " << name;
            }
    }
    std::wstring emoji;
    for (int i = 0; i < longestInput; ++i)
        emoji += L"\U0001F600";
    SendMessageW(control(Text1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(emoji.c_str()));
    pump();
    EXPECT_TRUE(textOf(control(Text1)) == emoji); // not printed: too long to read
    EXPECT_TRUE(messageBox.shown.empty());
}

// A character beyond the first plane comes as two halves: refused, both go.
TEST_F(Form1Test, ACharacterOfTwoHalvesIsRefusedWhole) {
    const std::wstring full(longestInput, L'7');
    SetWindowTextW(control(Text1), full.c_str());
    SetFocus(control(Text1));
    SendMessageW(control(Text1), EM_SETSEL, full.size(), static_cast<LPARAM>(full.size()));
    for (const wchar_t half : std::wstring(L"\U0001F600"))
        SendMessageW(control(Text1), WM_CHAR, half, 1);
    pump();
    EXPECT_EQ(textOf(control(Text1)).size(), full.size());
    EXPECT_TRUE(textOf(control(Text1)) == full); // not printed: too long to read
    EXPECT_EQ(messageBox.shown.size(), 1u);

    // Where it fits, both halves are taken: one character.
    const std::wstring almostFull = full.substr(1);
    SetWindowTextW(control(Text1), almostFull.c_str());
    SendMessageW(control(Text1), EM_SETSEL, almostFull.size(),
                 static_cast<LPARAM>(almostFull.size()));
    for (const wchar_t half : std::wstring(L"\U0001F600"))
        SendMessageW(control(Text1), WM_CHAR, half, 1);
    pump();
    EXPECT_TRUE(textOf(control(Text1)) == almostFull + L"\U0001F600");
    EXPECT_EQ(messageBox.shown.size(), 1u);
}

TEST_F(Form1Test, OpensOneAboutWindowWithoutBlocking) {
    click(control(Command1)); // with the mouse, then as the scenario clicks
    ASSERT_NE(form->aboutWindow(), nullptr);
    auto d = driver();
    EXPECT_SCENARIO(scenarios::form1::oneAboutWindowBesideTheMainWindow(d));
}

TEST_F(Form1Test, ClosingTheMainWindowClosesTheAboutWindow) {
    bool destroyed = false;
    form->onDestroyed = [&destroyed] { destroyed = true; };
    SendMessageW(control(Command1), BM_CLICK, 0, 0);
    pump();
    ASSERT_NE(form->aboutWindow(), nullptr);
    HWND about = form->aboutWindow()->handle();
    HWND main = form->handle();
    SendMessageW(main, WM_CLOSE, 0, 0);
    pump();
    EXPECT_FALSE(IsWindow(about));
    EXPECT_FALSE(IsWindow(main));
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(form->aboutWindow(), nullptr);
}

// The message box lays itself out again when it moves to a screen of another DPI: its text and
// its button in the new font, inside it, and the whole box as wide as its caption needs there.
TEST_F(Form1Test, TheMessageBoxLaysItselfOutAgainAtAnotherDpi) {
    std::vector<LONG> widths;
    whileMessageBoxIsOpen(form->handle(), [&](HWND box) {
        for (int dpi : {96, 192}) {
            RECT suggested{};
            GetWindowRect(box, &suggested);
            SendMessageW(box, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                         reinterpret_cast<LPARAM>(&suggested));
            RECT place{}, client{};
            GetWindowRect(box, &place);
            GetClientRect(box, &client);
            widths.push_back(place.right - place.left);
            HWND ok = GetDlgItem(box, IDOK);
            LOGFONTW font{};
            GetObjectW(reinterpret_cast<HFONT>(SendMessageW(ok, WM_GETFONT, 0, 0)), sizeof font,
                       &font);
            EXPECT_EQ(font.lfHeight, messageFont(dpi).lfHeight) << dpi;
            for (HWND child = GetWindow(box, GW_CHILD); child;
                 child = GetWindow(child, GW_HWNDNEXT)) {
                const RECT inParent = placeInParent(child);
                EXPECT_GE(inParent.left, 0) << dpi;
                EXPECT_GE(inParent.top, 0) << dpi;
                EXPECT_LE(inParent.right, client.right) << dpi;
                EXPECT_LE(inParent.bottom, client.bottom) << dpi;
            }
            EXPECT_EQ(rectOf(ok).right - rectOf(ok).left, pixelSize(message_box::okSize, dpi).cx)
                << dpi;
        }
    });
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_GE(widths[1], widths[0] * 3 / 2); // about twice as wide at twice the density
}

} // namespace
} // namespace tavrin::win32
