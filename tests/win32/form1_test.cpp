#include "contrast.h"
#include "form1_description.h"
#include "icon_size.h"
#include "message_box_description.h"
#include "output_box.h"
#include "pixel_layout.h"
#include "uberf.h"
#include "uberf_description.h"
#include "window_test_support.h"

#include <algorithm>
#include <cmath>

namespace tavrin::win32 {
namespace {

using form1::Combo1;
using form1::Combo2;
using form1::Command1;
using form1::Label1;
using form1::Text1;
using form1::Text2;

std::wstring entry(HWND combo, int index) {
    wchar_t text[64] = {};
    SendMessageW(combo, CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text));
    return text;
}

RECT rectOf(HWND control) { return placeInParent(control); }

RECT rect(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

class Form1Test : public Form1Fixture {
protected:
    void convert() { click(control(Label1)); }
    void setInput(const std::wstring& text) { typeInto(control(Text1), text); }
    void typeUnit(int combo, const std::wstring& text) { typeInto(editOf(control(combo)), text); }
    std::wstring output() const { return textOf(control(Text2)); }
};

TEST_F(Form1Test, OpensShowingOneKilometreAsOneKilometre) {
    wchar_t className[32] = {};
    GetClassNameW(form->handle(), className, 32);
    EXPECT_STREQ(className, L"TavrinForm1");
    EXPECT_EQ(textOf(form->handle()), L"Tavrin Einheitenumrechner");
    EXPECT_EQ(textOf(control(Text1)), L"1");
    EXPECT_EQ(output(), L"1");
    for (int combo : {Combo1, Combo2}) {
        EXPECT_EQ(form->listIndex(combo), unit::Km);
        EXPECT_EQ(textOf(control(combo)), L"Km");
        EXPECT_EQ(SendMessageW(control(combo), CB_GETCOUNT, 0, 0), LRESULT(unitCount));
        EXPECT_EQ(entry(control(combo), 0), L"Km");
        EXPECT_EQ(entry(control(combo), unit::Reaumur), L"\u00B0R\u00E9aumur");
        EXPECT_EQ(entry(control(combo), int(unitCount) - 1), L"Pound(Lbs)");
    }
    EXPECT_EQ(textOf(control(Label1)), L"Umwandeln in");
    EXPECT_EQ(textOf(control(Command1)), L"\u00DCber dieses Programm");
    EXPECT_FALSE(IsWindowEnabled(control(Text2)));

    convert();
    EXPECT_EQ(output(), L"1");
}

TEST_F(Form1Test, IsAFixedWindowWithTheCloseBoxOnlyAndItsIcon) {
    ASSERT_EQ(form->dpi(), 96);
    RECT client{};
    GetClientRect(form->handle(), &client);
    EXPECT_EQ(client.right, 232);
    EXPECT_EQ(client.bottom, 126);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(form->handle(), GWL_STYLE));
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);

    EXPECT_EQ(rectOf(control(Combo1)), rect(136, 8, 81, 19));
    EXPECT_EQ(rectOf(control(Combo2)), rect(136, 80, 81, 19));
    EXPECT_EQ(rectOf(control(Text1)), rect(16, 8, 113, 19));
    EXPECT_EQ(rectOf(control(Label1)), rect(88, 40, 65, 33));
    EXPECT_EQ(rectOf(control(Command1)), rect(8, 104, 217, 17));

    for (auto [kind, size] : {std::pair{ICON_BIG, 32}, std::pair{ICON_SMALL, 16}}) {
        auto icon = reinterpret_cast<HICON>(SendMessageW(form->handle(), WM_GETICON, kind, 0));
        ASSERT_NE(icon, nullptr) << size;
        EXPECT_EQ(iconSize(icon).cx, size);
        EXPECT_EQ(iconSize(icon).cy, size);
    }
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
        RECT client{};
        GetClientRect(form->handle(), &client);
        const SIZE expected = pixelSize(form1::window.clientSize, dpi);
        EXPECT_EQ(client.right, expected.cx) << dpi;
        EXPECT_EQ(client.bottom, expected.cy) << dpi;
        for (const ControlDescription& description : form1::window.controls)
            EXPECT_EQ(rectOf(control(description.id)), pixelRect(description.place, dpi))
                << description.name << " at " << dpi;
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control(Text1), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        const double points = std::abs(font.lfHeight) * 72.0 / dpi;
        EXPECT_GE(points, 6) << dpi;
        EXPECT_LE(points, 12) << dpi;
    }
}

TEST(PixelLayout, TwipsBecomePixelsAtTheDpi) {
    struct Case {
        int dpi;
        RECT combo1;
        SIZE client;
    };
    const Case cases[] = {
        {96, rect(136, 8, 81, 19), {232, 126}},
        {144, rect(204, 12, 122, 29), {348, 190}},
        {192, rect(272, 16, 162, 38), {464, 253}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pixelRect(tavrin::control(form1::window, "Combo1").place, c.dpi), c.combo1);
        const SIZE client = pixelSize(form1::window.clientSize, c.dpi);
        EXPECT_EQ(client.cx, c.client.cx);
        EXPECT_EQ(client.cy, c.client.cy);
    }
    const SIZE veneer = pictureSize({411, 394}, 192);
    EXPECT_EQ(veneer.cx, 822);
    EXPECT_EQ(veneer.cy, 788);
    EXPECT_EQ(pictureSize({411, 394}, 96).cx, 411);
}

TEST_F(Form1Test, FocusStartsOnTheSourceListAndTabsThroughTheInputs) {
    EXPECT_EQ(GetParent(GetFocus()), control(Combo1));
    const HWND forwards[] = {editOf(control(Combo2)), control(Text1), control(Command1),
                             editOf(control(Combo1))};
    for (HWND next : forwards) {
        pressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), next);
    }
    const HWND backwards[] = {control(Command1), control(Text1), editOf(control(Combo2)),
                              editOf(control(Combo1))};
    for (HWND next : backwards) {
        pressKey(VK_TAB, true);
        EXPECT_EQ(GetFocus(), next);
    }
    EXPECT_FALSE(GetWindowLongPtrW(control(Label1), GWL_STYLE) & WS_TABSTOP);
    EXPECT_FALSE(GetWindowLongPtrW(control(Text2), GWL_STYLE) & WS_TABSTOP);
    // No default button: the About button stays a plain push button, even with the focus.
    EXPECT_EQ(GetWindowLongPtrW(control(Command1), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
}

TEST_F(Form1Test, EnterOrSpaceOnTheButtonOpensTheAboutWindowAndEnterElsewhereDoesNothing) {
    SetFocus(control(Text1));
    setInput(L"12a");
    pressKey(VK_RETURN);
    EXPECT_EQ(form->aboutWindow(), nullptr);
    EXPECT_TRUE(messageBox.shown.empty());
    EXPECT_EQ(output(), L"1");

    SetFocus(control(Command1));
    pressKey(VK_RETURN);
    ASSERT_NE(form->aboutWindow(), nullptr);
    SendMessageW(form->aboutWindow()->control(uberf::Command1), BM_CLICK, 0, 0);
    pump();
    ASSERT_EQ(form->aboutWindow(), nullptr);

    SetFocus(control(Command1));
    pressKey(VK_SPACE);
    EXPECT_NE(form->aboutWindow(), nullptr);
}

TEST_F(Form1Test, ConvertsTwelveFeetToInches) {
    setInput(L"12");
    pick(control(Combo1), unit::Feet);
    pick(control(Combo2), unit::Inch);
    convert();
    EXPECT_EQ(output(), L"144");
}

TEST_F(Form1Test, WritesTheSourceCategorysMessageAcrossCategories) {
    pick(control(Combo1), unit::Celsius);
    pick(control(Combo2), unit::Kg);
    convert();
    EXPECT_EQ(output(), L"Keine Gradeinheit!");
}

TEST_F(Form1Test, RefusesAnInvalidNumberWithAMessageBoxAndKeepsTheOutput) {
    struct Case {
        const wchar_t* input;
        UnitIndex target;
    };
    for (const Case c : {Case{L"12a", unit::Inch}, Case{L"1,2,3", unit::Cm}}) {
        messageBox.shown.clear();
        SetWindowTextW(control(Text2), L"vorher");
        setInput(c.input);
        pick(control(Combo2), c.target);
        convert();
        ASSERT_EQ(messageBox.shown.size(), 1u) << c.input;
        EXPECT_EQ(messageBox.shown[0].text, "Ungültige Zahl");
        EXPECT_EQ(messageBox.shown[0].caption, "Tavrin Einheitenumrechner Beta");
        EXPECT_EQ(messageBox.shown[0].owner, form->handle());
        EXPECT_EQ(output(), L"vorher");
    }
}

TEST_F(Form1Test, TypedUnitTextsSelectTheirEntryOrNone) {
    typeUnit(Combo1, L"Meilen");
    EXPECT_EQ(form->listIndex(Combo1), unit::Meilen);
    EXPECT_EQ(textOf(control(Combo1)), L"Meilen");
    convert(); // Meilen -> Km
    EXPECT_EQ(output(), L"1,609");

    typeUnit(Combo1, L"Meilenx"); // no unit's text
    EXPECT_EQ(form->listIndex(Combo1), noUnit);
    EXPECT_EQ(textOf(control(Combo1)), L"Meilenx");
    EXPECT_EQ(SendMessageW(control(Combo1), CB_GETCOUNT, 0, 0), LRESULT(unitCount));
    SetWindowTextW(control(Text2), L"vorher");
    convert(); // no source: nothing happens
    EXPECT_EQ(output(), L"vorher");

    typeUnit(Combo1, L"\u00B0C");
    EXPECT_EQ(form->listIndex(Combo1), unit::Celsius);
    typeUnit(Combo1, L"Km");
    typeUnit(Combo2, L"Zoll");
    EXPECT_EQ(form->listIndex(Combo2), noUnit);
    convert(); // no target: the source's message
    EXPECT_EQ(output(), L"Keine L\u00E4ngeneinheit!");

    SetFocus(editOf(control(Combo2)));
    pressKey(VK_RETURN); // Enter adds nothing either
    EXPECT_EQ(SendMessageW(control(Combo2), CB_GETCOUNT, 0, 0), LRESULT(unitCount));
    EXPECT_EQ(textOf(control(Combo2)), L"Zoll");

    pick(control(Combo2), unit::Cm); // picking after typing selects again
    EXPECT_EQ(form->listIndex(Combo2), unit::Cm);
    convert();
    EXPECT_EQ(output(), L"100000");
}

std::wstring selectedText(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return textOf(edit).substr(start, end - start);
}

DWORD caretOf(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return end;
}

// What the edit field shows as the characters are typed, and what of it is selected: the
// completion, which the next character typed replaces.
TEST_F(Form1Test, TypedBeginningsCompleteInline) {
    struct Case {
        const wchar_t* typed;
        const wchar_t* shown;
        const wchar_t* selected;
        UnitIndex listIndex;
    };
    const Case cases[] = {
        {L"me", L"Meilen", L"ilen", unit::Meilen},
        {L"k", L"Km", L"m", unit::Km}, // Km comes before Kg
        {L"kg", L"Kg", L"", unit::Kg},
        {L"km", L"Km", L"", unit::Km},
        {L"\u00B0", L"\u00B0F", L"F", unit::Fahrenheit},
        {L"\u00B0c", L"\u00B0C", L"", unit::Celsius},
        {L"\u00B0r\u00C9", L"\u00B0R\u00E9aumur", L"aumur", unit::Reaumur},
        {L"\u00B0R\u00C9AUMUR", L"\u00B0R\u00E9aumur", L"", unit::Reaumur},
        {L"pound(lbs)", L"Pound(Lbs)", L"", unit::Pound},
        {L"km ", L"Km ", L"", unit::Km},               // named, nothing to complete
        {L"  meilen", L"  meilen", L"", unit::Meilen}, // named, nothing to complete
        {L"Meilenx", L"Meilenx", L"", noUnit},
        {L"zoll", L"zoll", L"", noUnit},
    };
    for (int combo : {Combo1, Combo2})
        for (const Case& c : cases) {
            HWND edit = editOf(control(combo));
            typeUnit(combo, c.typed);
            EXPECT_EQ(textOf(edit), c.shown) << c.shown;
            EXPECT_EQ(selectedText(edit), c.selected) << c.shown;
            EXPECT_EQ(caretOf(edit), textOf(edit).size()) << c.shown;
            EXPECT_EQ(form->listIndex(combo), c.listIndex) << c.shown;
            EXPECT_EQ(SendMessageW(control(combo), CB_GETCOUNT, 0, 0), LRESULT(unitCount));
            EXPECT_EQ(entry(control(combo), unit::Reaumur), L"\u00B0R\u00E9aumur");
        }
}

// Backspace and Delete take away what they take, and the completion does not come back until
// a character is typed again.
TEST_F(Form1Test, DeletingDoesNotCompleteAgain) {
    HWND edit = editOf(control(Combo1));
    const auto press = [edit](UINT key) {
        SendMessageW(edit, WM_KEYDOWN, key, 1);
        if (key == VK_BACK)
            SendMessageW(edit, WM_CHAR, VK_BACK, 1);
        SendMessageW(edit, WM_KEYUP, key, 0xC0000001);
        pump();
    };
    typeUnit(Combo1, L"me");
    EXPECT_EQ(selectedText(edit), L"ilen");
    press(VK_BACK); // the completion goes, its capital stays
    EXPECT_EQ(textOf(edit), L"Me");
    EXPECT_EQ(form->listIndex(Combo1), noUnit);
    press(VK_BACK);
    EXPECT_EQ(textOf(edit), L"M");
    SendMessageW(edit, WM_CHAR, L'e', 1); // typing on completes again
    pump();
    EXPECT_EQ(textOf(edit), L"Meilen");
    EXPECT_EQ(selectedText(edit), L"ilen");
    EXPECT_EQ(form->listIndex(Combo1), unit::Meilen);

    press(VK_END);
    press(VK_BACK); // one character off the whole text
    EXPECT_EQ(textOf(edit), L"Meile");
    EXPECT_EQ(selectedText(edit), L"");
    EXPECT_EQ(form->listIndex(Combo1), noUnit);

    press(VK_LEFT);
    press(VK_DELETE);
    EXPECT_EQ(textOf(edit), L"Meil");
    EXPECT_EQ(form->listIndex(Combo1), noUnit);

    // Typed in the middle, nothing is completed either.
    typeUnit(Combo1, L"c");
    press(VK_END);
    press(VK_BACK);
    EXPECT_EQ(textOf(edit), L"c");
    press(VK_HOME);
    SendMessageW(edit, WM_CHAR, L'\u00B0', 1);
    pump();
    EXPECT_EQ(textOf(edit), L"\u00B0c");
    EXPECT_EQ(selectedText(edit), L"");
    EXPECT_EQ(form->listIndex(Combo1), unit::Celsius);

    // A picked entry is what the next edit starts from: Backspace takes its last letter.
    pick(control(Combo1), unit::Pound);
    press(VK_END);
    press(VK_BACK);
    EXPECT_EQ(textOf(edit), L"Pound(Lbs");
    EXPECT_EQ(form->listIndex(Combo1), noUnit);
}

// "Km" above and " meilen " typed below: the click converts from the unit named, read at the
// moment of the click, though the field still has the focus; leaving the field shows the
// unit's own text.
TEST_F(Form1Test, ATypedNameConvertsAsItsUnitAndShowsAsTheListWritesIt) {
    setInput(L"1");
    SetFocus(editOf(control(Combo2)));
    typeUnit(Combo2, L"km");
    SetFocus(editOf(control(Combo1)));
    typeUnit(Combo1, L" meilen ");
    convert();
    EXPECT_EQ(output(), L"1,609");
    EXPECT_EQ(GetFocus(), editOf(control(Combo1)));
    EXPECT_EQ(textOf(control(Combo1)), L" meilen ");

    pressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), editOf(control(Combo2)));
    EXPECT_EQ(textOf(control(Combo1)), L"Meilen");
    EXPECT_EQ(form->listIndex(Combo1), unit::Meilen);

    typeUnit(Combo2, L"Zoll"); // a text of no unit stays as typed
    pressKey(VK_TAB);
    EXPECT_EQ(textOf(control(Combo2)), L"Zoll");
    EXPECT_EQ(form->listIndex(Combo2), noUnit);
}

TEST_F(Form1Test, Label1ConvertsOnAWholeLeftClickOnce) {
    setInput(L"5");
    SetWindowTextW(control(Text2), L"vorher");
    HWND label = control(Label1);
    SendMessageW(label, WM_RBUTTONDOWN, MK_RBUTTON, centreOf(label));
    SendMessageW(label, WM_RBUTTONUP, 0, centreOf(label));
    mouseDown(label, centreOf(label));
    mouseUp(label, MAKELPARAM(-5, -5)); // released outside
    pump();
    EXPECT_EQ(output(), L"vorher");
    click(label);
    EXPECT_EQ(output(), L"5");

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

double contrast(COLORREF a, COLORREF b) {
    return contrastRatio({GetRValue(a), GetGValue(a), GetBValue(a)},
                         {GetRValue(b), GetGValue(b), GetBValue(b)});
}

// The output box as it draws itself: its pixels, column by column.
struct Drawn {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
    COLORREF at(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
};

Drawn drawnOutputBox(HWND text2) {
    RECT client{};
    GetClientRect(text2, &client);
    Drawn drawn{client.right, client.bottom, {}};
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, drawn.width, drawn.height);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    SendMessageW(text2, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    for (int y = 0; y < drawn.height; ++y)
        for (int x = 0; x < drawn.width; ++x)
            drawn.pixels.push_back(GetPixel(dc, x, y));
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return drawn;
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

    const Drawn drawn = drawnOutputBox(control(Text2));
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

// Beyond the 30,000 characters an edit field takes unless told otherwise. Wine's edit control
// takes a time that grows with the square of a number's length, so numbers stay near the limit.
constexpr std::size_t longNumber = 32'000;
constexpr std::size_t longName = 100'000;

TEST_F(Form1Test, ALongPasteIsTakenAndConvertedWhole) {
    struct Case {
        std::wstring pasted;
        UnitIndex source, target;
        std::wstring output;
    };
    const std::wstring sevens(longNumber, L'7');
    // The digits that count stand after the 30,000th character: a cut text would read as 0.
    const std::wstring twelve = std::wstring(longNumber - 2, L'0') + L"12";
    const Case cases[] = {
        {sevens, unit::Km, unit::Km, sevens}, // equal units copy the text, all of it
        {twelve, unit::Feet, unit::Inch, L"144"},
    };
    for (const Case& c : cases) {
        pasteInto(control(Text1), c.pasted);
        EXPECT_EQ(textOf(control(Text1)).size(), longNumber);
        pick(control(Combo1), c.source);
        pick(control(Combo2), c.target);
        convert();
        EXPECT_EQ(output().size(), c.output.size());
        EXPECT_TRUE(output() == c.output); // not printed: too long to read
        EXPECT_TRUE(messageBox.shown.empty());
    }
    // The lists' edit fields take a long paste whole too.
    const std::wstring name(longName, L'x');
    for (int combo : {Combo1, Combo2}) {
        pasteInto(editOf(control(combo)), name);
        EXPECT_EQ(textOf(control(combo)).size(), longName) << combo;
        EXPECT_EQ(form->listIndex(combo), noUnit);
    }
}

TEST_F(Form1Test, OpensOneAboutWindowWithoutBlocking) {
    click(control(Command1));
    SendMessageW(control(Command1), BM_CLICK, 0, 0);
    pump();
    Uberf* first = form->aboutWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(IsWindowVisible(first->handle()));
    SendMessageW(control(Command1), BM_CLICK, 0, 0);
    pump();
    EXPECT_EQ(form->aboutWindow(), first);
    int aboutWindows = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM count) {
            wchar_t name[32] = {};
            GetClassNameW(window, name, 32);
            if (wcscmp(name, Uberf::className) == 0)
                ++*reinterpret_cast<int*>(count);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&aboutWindows));
    EXPECT_EQ(aboutWindows, 1);
    EXPECT_TRUE(IsWindowEnabled(form->handle()));

    // The main window goes on converting while the About window is open.
    setInput(L"2");
    pick(control(Combo2), unit::Cm);
    convert();
    EXPECT_EQ(output(), L"200000");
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
