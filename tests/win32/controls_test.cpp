// The records of a window's controls, made from a description of its own: a label more is one
// row, and the messages its window hands back reach the record of the control they are about.
#include "control_builder.h"
#include "control_fonts.h"
#include "controls.h"
#include "event_handlers.h"
#include "pixel_places.h"
#include "probe_window.h"
#include "scenario_drivers.h"
#include "under_wine.h"
#include "unit_catalogue.h"
#include "window_procedure.h"
#include "window_test_support.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavrin::win32 {
namespace {

using probe::Link;
using probe::Note;
using probe::Number;
using probe::Ok;
using probe::Result;
using probe::Units;

// A window that hands its controls' messages to their records, as the program's windows do.
struct Host {
    static constexpr wchar_t className[] = L"TavrinControlsTestHost";

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        if (controls)
            if (const std::optional<LRESULT> answer = controls->reflect(message, wParam, lParam))
                return *answer;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    HWND hwnd = nullptr;
    std::optional<Controls> controls;
};

class ControlsTest : public testing::Test {
protected:
    void SetUp() override {
        CreateWindowExW(0, registerWindowClass<Host>(Host::className), L"Probefenster",
                        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, 0, 400, 300, nullptr, nullptr,
                        GetModuleHandleW(nullptr), &host);
        ASSERT_NE(host.hwnd, nullptr);
        host.controls.emplace(host.hwnd, probe::window, probe::settings);
        placeControls(host.hwnd, probe::window, USER_DEFAULT_SCREEN_DPI);
        ShowWindow(host.hwnd, SW_SHOW);
        SetForegroundWindow(host.hwnd);
        pump();
    }
    void TearDown() override {
        if (host.hwnd)
            DestroyWindow(host.hwnd);
        pump();
    }

    HWND control(int id) const { return controlOf(host.hwnd, probe::window, id); }

    // The colours the window's answer to WM_CTLCOLORSTATIC sets for the control, and whether it
    // gave a brush.
    struct Colours {
        COLORREF text;
        COLORREF background;
        bool brush;
    };
    Colours coloursOf(int id) const {
        HDC dc = GetDC(control(id));
        const LRESULT brush =
            SendMessageW(host.hwnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                         reinterpret_cast<LPARAM>(control(id)));
        const Colours colours{GetTextColor(dc), GetBkColor(dc), brush != 0};
        ReleaseDC(control(id), dc);
        return colours;
    }

    Host host;
};

TEST_F(ControlsTest, EachRowIsAControlOfItsKindWhereTheRowPlacesIt) {
    const struct {
        ControlKind kind;
        const wchar_t* windowsClass;
    } classes[] = {
        {ControlKind::TextBox, L"Edit"},
        {ControlKind::ComboBox, L"ComboBox"},
        {ControlKind::Label, L"Static"},
        {ControlKind::Button, L"Button"},
    };
    for (const ControlDescription& row : probe::rows) {
        for (const auto& of : classes) {
            if (of.kind == row.kind) {
                EXPECT_TRUE(hasWindowClass(control(row.id), of.windowsClass)) << row.name;
            }
        }
        EXPECT_EQ(IsWindowEnabled(control(row.id)) != FALSE, row.enabled) << row.name;
        // A combo box's window is as high as its closed field, whatever height it is given.
        if (row.kind != ControlKind::ComboBox) {
            EXPECT_EQ(pixelRectOf(placeInParent(control(row.id))),
                      scenarios::pixelPlace(row.place, USER_DEFAULT_SCREEN_DPI))
                << row.name;
        }
    }
    EXPECT_EQ(placeInParent(control(Note)), (RECT{8, 40, 108, 80}));
    EXPECT_EQ(textOf(control(Note)), wideFromUtf8(probe::row("Note").text));
    EXPECT_EQ(textOf(control(Result)), wideFromUtf8(probe::row("Result").text));
    EXPECT_EQ(textOf(control(Link)), wideFromUtf8(probe::settings.homepageAddress));
    EXPECT_EQ(SendMessageW(control(Units), CB_GETCOUNT, 0, 0), LRESULT(unitCount));
    // The note breaks its lines at words, as its row says; the link keeps to one line.
    const auto typeOf = [&](int id) {
        return GetWindowLongPtrW(control(id), GWL_STYLE) & SS_TYPEMASK;
    };
    EXPECT_EQ(typeOf(Note), SS_LEFT);
    EXPECT_EQ(typeOf(Link), SS_LEFTNOWORDWRAP);
}

TEST_F(ControlsTest, EachLabelIsDrawnInTheColoursOfItsRow) {
    const Colours note = coloursOf(Note);
    EXPECT_TRUE(note.brush);
    EXPECT_EQ(note.background, probe::row("Note").background->bgr);
    EXPECT_EQ(note.text, colour::defaultText.bgr); // on its own grey, whatever the theme
    EXPECT_EQ(coloursOf(Link).text, probe::row("Link").textColour->bgr);
    host.controls->get<Label>(Link).setTextColour(colour::black);
    EXPECT_EQ(coloursOf(Link).text, colour::black.bgr);
    EXPECT_EQ(coloursOf(Note).text, colour::defaultText.bgr);
}

// The handler rows a window of these controls would have: each event known by its control.
enum class Counted { LinkClick, LinkMove, OkClick };
constexpr EventHandler<Counted> handlers[] = {
    {"Probe", Event::MouseMove, Counted::LinkMove}, // the window's own: left to the window
    {"Link", Event::Click, Counted::LinkClick},
    {"Link", Event::MouseMove, Counted::LinkMove},
    {"Ok", Event::Click, Counted::OkClick},
};

TEST_F(ControlsTest, ClicksAndMovesReachTheRecordOfTheirControlOnly) {
    int linkClicks = 0, linkMoves = 0, okClicks = 0;
    host.controls->handle(handlers, [&](const EventHandler<Counted>& handler) {
        switch (handler.action) {
        case Counted::LinkClick: ++linkClicks; break;
        case Counted::LinkMove: ++linkMoves; break;
        case Counted::OkClick: ++okClicks; break;
        }
    });
    SendMessageW(host.hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(300, 10)); // the window's background
    EXPECT_EQ(linkMoves, 0);

    click(control(Link));
    EXPECT_EQ(linkClicks, 1);
    EXPECT_EQ(okClicks, 0);
    click(control(Note)); // a label that is not clickable reports nothing
    SendMessageW(control(Link), WM_MOUSEMOVE, 0, centreOf(control(Link)));
    EXPECT_EQ(linkMoves, 1);
    EXPECT_EQ(linkClicks, 1);

    SendMessageW(control(Ok), BM_CLICK, 0, 0);
    EXPECT_EQ(okClicks, 1);
    // Enter and Escape, as the dialog manager reports them: Enter presses the focused button,
    // and in a list's field runs the click the description gives it; Escape runs its own,
    // wherever the focus is.
    const auto enter = [&] {
        SendMessageW(host.hwnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    };
    const auto escape = [&] {
        SendMessageW(host.hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    };
    SetFocus(control(Ok));
    enter();
    EXPECT_EQ(okClicks, 2);
    EXPECT_EQ(linkClicks, 1);
    SetFocus(editOf(control(Units)));
    enter();
    EXPECT_EQ(okClicks, 2);
    EXPECT_EQ(linkClicks, 2);
    escape();
    EXPECT_EQ(okClicks, 3);
    SetFocus(nullptr); // nothing of the window's
    enter();
    EXPECT_EQ(linkClicks, 2);
    EXPECT_EQ(okClicks, 3);
}

TEST_F(ControlsTest, TheRecordsAreMadeInTabOrder) {
    // The dialog manager goes from one WS_TABSTOP control to the next in the order they were made.
    std::vector<HWND> made;
    for (HWND child = GetWindow(host.hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        made.push_back(child);
    EXPECT_EQ(made, (std::vector<HWND>{control(Units), control(Number), control(Ok),
                                       control(Result), control(Note), control(Link)}));
}

// What a lookup that fails says; "nothing" where it does not fail.
std::string failureOf(const std::function<void()>& lookUp) {
    try {
        lookUp();
    } catch (const std::out_of_range& failure) {
        return failure.what();
    }
    return "nothing";
}

// An ID of no control, a record of another type, or a description whose keys click no control
// fails where it is looked up, naming the window and the control; the tests' own lookups too.
TEST_F(ControlsTest, AWrongNameOrKindFailsNamingTheControl) {
    EXPECT_EQ(failureOf([&] { host.controls->get<Label>(999); }),
              "Probe has no control with ID 999");
    EXPECT_EQ(failureOf([&] { host.controls->get<PushButton>(Link); }),
              "Probe's control Link is a label, not of the record type asked for");
    EXPECT_EQ(failureOf([&] { host.controls->get<Label>(Link); }), "nothing");
    EXPECT_EQ(failureOf([] { tavrin::control(probe::window, "Nope"); }),
              "Probe has no control Nope");
    EXPECT_EQ(failureOf([&] { control(999); }), "Probe has no control with ID 999");

    WindowDescription wrong = probe::window;
    wrong.escapeClicks = "Nowhere";
    EXPECT_EQ(failureOf([&] { Controls(host.hwnd, wrong, probe::settings); }),
              "Probe has no control Nowhere");
}

// The busy blocks of the process's heap, where the controls keep what they allocate.
std::size_t busyHeapBlocks() {
    HANDLE heap = GetProcessHeap();
    std::size_t busy = 0;
    HeapLock(heap);
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry))
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            ++busy;
    HeapUnlock(heap);
    return busy;
}

// How many pixels of the label the ink of its text takes, drawn as the label draws itself.
int inkOf(HWND label) {
    RECT client{};
    GetClientRect(label, &client);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    const COLORREF background = GetPixel(dc, 0, 0);
    int ink = 0;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            ink += GetPixel(dc, x, y) != background;
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return ink;
}

// A label draws its text in the font it is given.
TEST_F(ControlsTest, ALabelDrawsInTheFontItIsGiven) {
    HWND note = control(Note);
    const Font small(
        withPointSize(messageFont(USER_DEFAULT_SCREEN_DPI), 7, USER_DEFAULT_SCREEN_DPI));
    const Font large(
        withPointSize(messageFont(USER_DEFAULT_SCREEN_DPI), 14, USER_DEFAULT_SCREEN_DPI));
    SendMessageW(note, WM_SETFONT, reinterpret_cast<WPARAM>(small.get()), FALSE);
    const int smallInk = inkOf(note);
    SendMessageW(note, WM_SETFONT, reinterpret_cast<WPARAM>(large.get()), FALSE);
    const int largeInk = inkOf(note);
    EXPECT_EQ(SendMessageW(note, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(large.get()));
    EXPECT_GT(smallInk, 0);
    EXPECT_GT(largeInk, 2 * smallInk) << "small " << smallInk << ", large " << largeInk;
}

// Wine's static control keeps a record for each font it is given and never frees it (one heap
// block a label, measured); Windows' frees it with the control.
constexpr std::size_t wineBlocksKeptPerLabel = 1;

// Labels made with a font and destroyed again, as each About window's are, leave nothing behind
// on the heap but Wine's records.
TEST_F(ControlsTest, LabelsGivenAFontLeaveNothingBehind) {
    const Font font(messageFont(USER_DEFAULT_SCREEN_DPI));
    const auto makeAndDestroy = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            HWND label = createControl(host.hwnd, probe::row("Note"), probe::settings);
            SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
            DestroyWindow(label);
        }
    };
    makeAndDestroy(10); // what the first ones make once
    constexpr std::size_t labels = 200;
    const std::size_t before = busyHeapBlocks();
    makeAndDestroy(labels);
    const std::size_t after = busyHeapBlocks();
    const std::size_t wines = underWine() ? labels * wineBlocksKeptPerLabel : 0;
    EXPECT_LT(after, before + 20 + wines) << before << " busy blocks before, " << after << " after";
}

} // namespace
} // namespace tavrin::win32
