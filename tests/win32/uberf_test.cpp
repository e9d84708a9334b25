#include "drawn_pixels.h"
#include "form1_description.h"
#include "pixel_layout.h"
#include "pixel_places.h"
#include "scenario_drivers.h"
#include "uberf.h"
#include "uberf_description.h"
#include "veneer_picture.h"
#include "window_test_support.h"
#include "windows_command_line.h"

namespace tavrin::win32 {
namespace {

using uberf::Command1;
using uberf::Label1;
using uberf::Label3;
using uberf::Label4;
using uberf::Label5;
using uberf::Label8;
using uberf::Label9;

class UberfTest : public Form1Fixture {
protected:
    void SetUp() override {
        Form1Fixture::SetUp();
        about = open();
        ASSERT_NE(about, nullptr);
    }
    // The click is sent, so the button's handler has finished on return; pump() then handles what
    // was posted meanwhile. The result is null when no window came.
    Uberf* open() {
        SendMessageW(control(form1::Command1), BM_CLICK, 0, 0);
        pump();
        return form->aboutWindow();
    }
    // Serves for the OK button as well as for the labels, since it looks up any control ID of this
    // window.
    HWND label(int id) const { return controlOf(about->handle(), uberf::window, id); }
    // Built from the current `about` at each call, so a call after reopening reaches the new
    // window.
    Win32UberfDriver driver() { return {*about, launcher, messageBox}; }
    // Every link in the colour the window gives it to draw with.
    void expectLinksBlue() {
        auto d = driver();
        for (std::string_view link : scenarios::uberf::links())
            EXPECT_EQ(d.textColour(link), scenarios::uberf::blue) << link;
    }

    // Set by SetUp. A test that closes the window must assign it again before using it or label().
    Uberf* about = nullptr;
};

TEST_F(UberfTest, IsABorderlessToolWindowAtItsPlaceOwnedByTheMainWindow) {
    wchar_t className[32] = {};
    GetClassNameW(about->handle(), className, 32);
    EXPECT_STREQ(className, L"TavrinUberf");
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(about->handle(), GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(about->handle(), GWL_EXSTYLE));
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & (WS_CAPTION | WS_BORDER | WS_THICKFRAME | WS_SYSMENU));
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW); // no task-bar button
    EXPECT_FALSE(exStyle & WS_EX_APPWINDOW);
    // An owned window stays in front of its owner and is destroyed with it, without being its
    // child.
    EXPECT_EQ(GetWindow(about->handle(), GW_OWNER), form->handle());
    auto d = driver();
    EXPECT_SCENARIO(scenarios::uberf::placeOnTheScreen(d));
    RECT place{};
    GetWindowRect(about->handle(), &place);
    RECT client{};
    GetClientRect(about->handle(), &client);
    // The window's place is in screen coordinates and the client area starts at 0,0, so only the
    // sizes can be compared.
    EXPECT_EQ(client, (RECT{0, 0, place.right - place.left, place.bottom - place.top}));
    // Not movable: the whole window is client area, with nothing to drag it by.
    EXPECT_EQ(SendMessageW(about->handle(), WM_NCHITTEST, 0, MAKELPARAM(300, 155)), HTCLIENT);
}

TEST_F(UberfTest, ShowsItsTexts) {
    auto d = driver();
    EXPECT_SCENARIO(scenarios::uberf::itsTexts(d));
    // WM_GETFONT hands out the control's own font, so it is only read here and not deleted.
    LOGFONTW title{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(label(Label1), WM_GETFONT, 0, 0)), sizeof title,
               &title);
    // 12 * 96 / 72 = 16; the minus sign means the height of the characters without internal
    // leading.
    EXPECT_EQ(title.lfHeight, -16); // 12 points at 96 dots per inch
    // The mark has a font of its own, which differs from the shared one.
    EXPECT_NE(SendMessageW(label(Label3), WM_GETFONT, 0, 0),
              SendMessageW(label(Label4), WM_GETFONT, 0, 0));
}

TEST_F(UberfTest, LabelsLetTheVeneerShowThrough) {
    for (const ControlDescription& description : uberf::window.controls) {
        if (description.kind == ControlKind::Label) {
            // Without SS_NOTIFY a static control is transparent to the mouse, and neither clicks
            // nor moves would reach a link.
            EXPECT_TRUE(GetWindowLongPtrW(label(description.id), GWL_STYLE) & SS_NOTIFY)
                << description.name;
        }
    }
    HBITMAP veneer = loadVeneerPicture();
    ASSERT_NE(veneer, nullptr);
    BITMAP size{};
    GetObjectW(veneer, sizeof size, &size);
    EXPECT_EQ(size.bmWidth, 411);
    EXPECT_EQ(size.bmHeight, 394);

    // RDW_UPDATENOW paints before the call returns, so the pixels read below are finished.
    RedrawWindow(about->handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    HDC picture = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(picture, veneer);
    HDC shown = GetDC(about->handle());
    // Where no control stands, and where the label "Homepage:" has no letters.
    const RECT homepage = placeInParent(label(Label8));
    // Window and picture are read at the same coordinates, which holds only while the picture is
    // drawn unscaled from the top left corner. A rectangle's right edge is exclusive, so right - 3
    // is the third column from the end.
    for (POINT at : {POINT{3, 190}, POINT{250, 100}, POINT{homepage.right - 3, homepage.top + 2}})
        EXPECT_EQ(GetPixel(shown, at.x, at.y), GetPixel(picture, at.x, at.y))
            << at.x << "," << at.y;
    ReleaseDC(about->handle(), shown);
    // A bitmap cannot be deleted while it is selected into a device context.
    SelectObject(picture, previous);
    DeleteDC(picture);
    DeleteObject(veneer);
}

TEST_F(UberfTest, LinksChangeColourUnderThePointer) {
    auto d = driver();
    EXPECT_SCENARIO(scenarios::uberf::linksChangeColourUnderThePointer(d));
}

TEST_F(UberfTest, TheLinksShowAHandAndTheOtherLabelsAnArrow) {
    // Sends the message Windows sends when the pointer moves over a control's client area, then
    // reads the cursor that the handling left set. The real pointer stays where it is.
    const auto cursorOver = [](HWND control) {
        SendMessageW(control, WM_SETCURSOR, reinterpret_cast<WPARAM>(control),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    };
    for (const ControlDescription& row : uberf::window.controls) {
        if (row.kind != ControlKind::Label)
            continue;
        const wchar_t* expected = row.cursor == Cursor::Hand ? IDC_HAND : IDC_ARROW;
        // System cursors are shared, so loading one again gives the same handle and equality is a
        // valid test.
        EXPECT_EQ(cursorOver(label(row.id)), LoadCursorW(nullptr, expected)) << row.name;
        // Every link shows the hand.
        EXPECT_TRUE(!row.link || row.cursor == Cursor::Hand) << row.name;
    }
}

TEST_F(UberfTest, EachLinkClickStartsOneCommand) {
    auto d = driver();
    EXPECT_SCENARIO(scenarios::uberf::eachLinkClickStartsOneCommand(d));
    EXPECT_TRUE(messageBox.shown.empty()); // a command that starts says nothing
    ASSERT_EQ(launcher.commands.size(), scenarios::uberf::commandsStarted());
    // Gives "none" when no command has the argument, so a failure prints that in place of a
    // command line.
    const auto commandLineOf = [&](std::string_view argument) {
        for (const ShellCommand& command : launcher.commands)
            if (command.argument == argument)
                return windowsCommandLine(command);
        return std::string("none");
    };
    EXPECT_EQ(commandLineOf(scenarios::uberf::mailLink), "explorer.exe mailto:erika@example.org");
    // The comma and the space stay inside the one argument.
    EXPECT_EQ(commandLineOf(scenarios::uberf::homepageAddress),
              R"(explorer.exe "https://www.example.org/a,b c")");

    // A double-click or a triple-click starts it once.
    const std::size_t before = launcher.commands.size();
    // These are the messages of three quick clicks: the second press arrives as a double-click
    // message, the third as an ordinary press again. Three releases may add only one command.
    mouseDown(label(Label9), centreOf(label(Label9)));
    mouseUp(label(Label9), centreOf(label(Label9)));
    mouseDown(label(Label9), centreOf(label(Label9)), true);
    mouseUp(label(Label9), centreOf(label(Label9)));
    mouseDown(label(Label9), centreOf(label(Label9))); // a triple-click's third press
    mouseUp(label(Label9), centreOf(label(Label9)));
    pump();
    ASSERT_EQ(launcher.commands.size(), before + 1);
    EXPECT_EQ(launcher.commands.back().argument, scenarios::uberf::homepageAddress);
}

TEST_F(UberfTest, ALinkThatCannotBeOpenedSaysSoAndEverythingRunsOn) {
    // The windows already exist and use this same recorder, so the change applies to the next
    // click.
    launcher.succeeds = false;
    auto d = driver();
    EXPECT_SCENARIO(scenarios::uberf::aLinkThatCannotBeOpenedSaysSo(d));
    EXPECT_TRUE(IsWindowVisible(about->handle()));
    EXPECT_TRUE(IsWindowVisible(form->handle()));
    // Shows that the main window still responds after the failure.
    click(control(form1::Label1));
    EXPECT_EQ(textOf(control(form1::Text2)), L"1");
}

TEST_F(UberfTest, ALinkWhoseOpenerFailsLaterSaysSo) {
    auto d = driver();
    EXPECT_SCENARIO(scenarios::uberf::aLinkWhoseOpenerFailsLaterSaysSo(d));
}

// The window, and what its link would have told, are gone: nothing is shown, nothing breaks.
TEST_F(UberfTest, AnOpenerThatFailsAfterTheWindowClosedIsNotTold) {
    click(label(Label9));
    ASSERT_EQ(launcher.laterFailures.size(), std::size_t(1));
    click(label(Command1));
    ASSERT_EQ(form->aboutWindow(), nullptr);
    launcher.failStartedCommands();
    EXPECT_TRUE(messageBox.shown.empty());
    EXPECT_TRUE(IsWindowVisible(form->handle()));
}

TEST_F(UberfTest, OkClosesItAndTheNextOneIsNewWithItsLinksBlue) {
    // A marker text: it would be gone if closing the about window also rebuilt the main one.
    SetWindowTextW(control(form1::Text2), L"vorher");
    moveOver(label(Label5));
    // The old window must really have a link that is not blue, or the check of the new one would
    // prove nothing.
    ASSERT_EQ(driver().textColour("Label5"), scenarios::uberf::black);

    // Kept because `about` must not be used once the window is closed.
    HWND closed = about->handle();
    click(label(Command1));
    EXPECT_FALSE(IsWindow(closed)); // unloaded, not only hidden
    EXPECT_EQ(form->aboutWindow(), nullptr);
    EXPECT_TRUE(IsWindowVisible(form->handle()));
    EXPECT_EQ(textOf(control(form1::Text2)), L"vorher");

    about = open();
    ASSERT_NE(about, nullptr);
    expectLinksBlue();

    // OK and at once the button again, with no message handled between them.
    moveOver(label(Label9));
    // open() is not used here because it pumps, which would let the old window finish closing
    // first.
    SendMessageW(label(Command1), BM_CLICK, 0, 0);
    SendMessageW(control(form1::Command1), BM_CLICK, 0, 0);
    about = form->aboutWindow();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(IsWindowVisible(about->handle()));
    expectLinksBlue();
}

TEST_F(UberfTest, EscapeClosesIt) {
    auto d = driver();
    EXPECT_SCENARIO(scenarios::uberf::escapeClosesIt(d));
    EXPECT_EQ(form->aboutWindow(), nullptr);
    EXPECT_TRUE(IsWindowVisible(form->handle()));
}

TEST_F(UberfTest, EnterOnOkClosesIt) {
    // pressKey posts to whichever control has the focus, so the focus must be set first.
    SetFocus(label(Command1));
    pressKey(VK_RETURN);
    EXPECT_EQ(form->aboutWindow(), nullptr);
}

// The label as it prints itself (WM_PRINTCLIENT).
DrawnPixels printed(HWND label) {
    RECT client{};
    GetClientRect(label, &client);
    return drawnPixels(client.right, client.bottom, [&](HDC dc, HDC) {
        SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    });
}

COLORREF textColourOf(HWND label) {
    HDC dc = GetDC(label);
    SendMessageW(GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(label));
    const COLORREF colour = GetTextColor(dc);
    ReleaseDC(label, dc);
    return colour;
}

// Every other pixel along the edge, as a dotted focus frame has them: how many, and how many
// of them are in the colour.
struct Dots {
    int all = 0, inColour = 0;
};
Dots edgeDots(const DrawnPixels& shown, COLORREF colour) {
    Dots dots;
    const auto count = [&](int x, int y) {
        ++dots.all;
        dots.inColour += shown.at(x, y) == colour;
    };
    for (int x = 0; x < shown.width; x += 2) {
        count(x, 0);
        count(x, shown.height - 1);
    }
    for (int y = 0; y < shown.height; y += 2) {
        count(0, y);
        count(shown.width - 1, y);
    }
    return dots;
}

// A link with the focus prints a dotted frame in its text colour; without the focus, it prints
// none.
TEST_F(UberfTest, ALinkPrintsItsFocusFrameInItsTextColour) {
    for (std::string_view name : scenarios::uberf::links()) {
        HWND link = label(tavrin::control(uberf::window, name).id);
        SetFocus(link);
        ASSERT_EQ(GetFocus(), link) << name;
        const COLORREF colour = textColourOf(link);
        const Dots framed = edgeDots(printed(link), colour);
        EXPECT_EQ(framed.inColour, framed.all) << name;
        SetFocus(label(Command1));
        const Dots unfocused = edgeDots(printed(link), colour);
        EXPECT_LT(unfocused.inColour, unfocused.all / 2) << name;
    }
}

// A control still using the system font answers with null, and the result is then all zeros.
LOGFONTW fontOf(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    return font;
}

// The rows of the label's client area that have blue ink, its text's colour, counted from the
// first such row to the last; 0 when there is none.
int blueInkHeight(HWND label) {
    // The parent is repainted along with its children because the labels let its picture show
    // through.
    RedrawWindow(GetParent(label), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT client{};
    GetClientRect(label, &client);
    HDC dc = GetDC(label);
    int first = -1, last = -1;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x) {
            const COLORREF c = GetPixel(dc, x, y);
            // Pure blue (0, 0, 255) passes. White fails by its red, and so does CLR_INVALID, which
            // GetPixel returns for a clipped pixel.
            if (GetBValue(c) > 160 && GetRValue(c) < 90 && GetGValue(c) < 90) {
                first = first < 0 ? y : first;
                last = y;
                // One blue pixel is enough for a row; this leaves only the inner loop.
                break;
            }
        }
    ReleaseDC(label, dc);
    // Rows 3 to 14 give 12. Gaps between them count too, so text broken onto a second line gives a
    // larger height.
    return first < 0 ? 0 : last - first + 1;
}

// A setting of any length (here 300 characters, words and one long word) shrinks the font of
// its own label only, and stays on one line there; the other texts keep the font they have with
// short settings.
TEST_F(UberfTest, ALongSettingShrinksItsOwnLabelOnlyOnOneLine) {
    std::wstring words;
    while (words.size() < 300)
        words += L"Erika Mustermann ";
    // The 17 characters are added 18 times, making 306, and cut to 300.
    words.resize(300);
    const std::string longName = utf8FromWide(words);
    // 24 characters and 276 make 300, with no space at which a line could break.
    const std::string longAddress = "https://www.example.org/" + std::string(276, 'x');
    struct Case {
        AboutSettings settings;
        // The control ID of the one label whose font must become smaller.
        int shrunk;
    };
    const Case cases[] = {
        {aboutSettingsWith({{&AboutSettings::authorName, longName}}), Label5},
        {aboutSettingsWith({{&AboutSettings::homepageAddress, longName}}), Label9},
        {aboutSettingsWith({{&AboutSettings::homepageAddress, longAddress}}), Label9},
    };
    for (const Case& c : cases) {
        // A second window beside `about`, destroyed at the end of each round. label() still refers
        // to `about`, which supplies the usual fonts for comparison.
        Uberf shown(c.settings, launcher, messageBox, annotations, form->handle());
        shown.show();
        pump();
        for (const ControlDescription& description : uberf::window.controls) {
            const LONG usual = fontOf(label(description.id)).lfHeight;
            const LONG height = fontOf(control(shown, description.id)).lfHeight;
            if (description.id == c.shrunk) {
                EXPECT_LT(std::abs(height), std::abs(usual)) << description.name;
                // 8 pixels * 72 / 96 = 6 points, so 8 pixels is the smallest height that passes; 7
                // would give 5.25.
                EXPECT_GE(std::abs(height) * 72.0 / 96, 6) << description.name;
            } else {
                EXPECT_EQ(height, usual) << description.name << " beside " << c.shrunk;
            }
        }
        HWND link = control(shown, c.shrunk);
        HDC dc = GetDC(link);
        // A fresh device context holds the system font, so the label's font has to be selected
        // before measuring.
        const HGDIOBJ previous =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(link, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, previous);
        ReleaseDC(link, dc);
        const int ink = blueInkHeight(link);
        // Without this check a label showing no text, with height 0, would pass the next one.
        EXPECT_GT(ink, 0) << c.shrunk;
        EXPECT_LE(ink, metrics.tmHeight) << c.shrunk;
    }
}

TEST_F(UberfTest, LaysItselfOutAgainAtAnotherDpi) {
    auto d = driver();
    EXPECT_SCENARIO(scenarios::uberf::layout(d));
    d.changeDpi(192);
    EXPECT_SCENARIO(scenarios::uberf::layout(d));
    // Wine keeps the screen at 96 dots per inch and maps a window's rectangle between the two
    // densities, which may move an edge by a pixel; Windows places it exactly.
    RECT place{};
    GetWindowRect(about->handle(), &place);
    const scenarios::PixelRect expected = scenarios::aboutWindowPlace(192);
    EXPECT_NEAR(place.left, expected.left, 1);
    EXPECT_NEAR(place.top, expected.top, 1);
    EXPECT_NEAR(place.right - place.left, expected.width, 1);
    EXPECT_NEAR(place.bottom - place.top, expected.height, 1);
    BITMAP background{};
    GetObjectW(about->background(), sizeof background, &background);
    EXPECT_EQ(background.bmWidth, 822);
    EXPECT_EQ(background.bmHeight, 788);
    LOGFONTW title{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(label(Label1), WM_GETFONT, 0, 0)), sizeof title,
               &title);
    EXPECT_EQ(title.lfHeight, -32);
}

} // namespace
} // namespace tavrin::win32
