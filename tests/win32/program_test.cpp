// The real program, started as the user starts it and used from outside its process: real
// clicks and keys through SendInput, and what its windows then show, read with window messages
// and from the screen.
#include "about_links.h"
#include "about_settings.h"
#include "control_lookup.h"
#include "drawn_pixels.h"
#include "form1_description.h"
#include "input_limit.h"
#include "input_limit_scenarios.h"
#include "longest_outputs.h"
#include "no_unit_warning.h"
#include "uberf_description.h"
#include "uberf_scenario_runs.h"
#include "under_wine.h"
#include "unit_catalogue.h"
#include "unopened_link_scenarios.h"
#include "utf16.h"
#include "windows_clipboard.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

using namespace tavrin;
using tavrin::win32::contrast;
using tavrin::win32::copyToClipboard;
using tavrin::win32::DrawnPixels;
using tavrin::win32::inkedColumns;
using tavrin::win32::screenPixels;
using tavrin::win32::underWine;

constexpr int text1 = form1::Text1, combo1 = form1::Combo1, label1 = form1::Label1,
              text2 = form1::Text2, combo2 = form1::Combo2, command1 = form1::Command1;
constexpr int aboutCommand1 = uberf::Command1;

std::wstring programPath() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    folder = folder.substr(0, folder.find_last_of(L"\\/"));
    return folder + L"\\" TAVRIN_PROGRAM_FROM_TEST;
}

HWND aboutControl(HWND about, int id) { return win32::controlOf(about, uberf::window, id); }

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 5s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// The screen's DPI for the programs started while it lives, as Windows' display settings set
// it (Wine reads it as a program starts); the setting before it comes back at its end.
class ScreenDpi {
public:
    explicit ScreenDpi(int dpi) {
        RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr);
        DWORD size = sizeof before;
        hadBefore = RegQueryValueExW(key, L"LogPixels", nullptr, nullptr,
                                     reinterpret_cast<BYTE*>(&before), &size) == ERROR_SUCCESS;
        set(static_cast<DWORD>(dpi));
    }
    ~ScreenDpi() {
        if (hadBefore)
            set(before);
        else
            RegDeleteValueW(key, L"LogPixels");
        RegCloseKey(key);
    }
    ScreenDpi(const ScreenDpi&) = delete;
    ScreenDpi& operator=(const ScreenDpi&) = delete;

private:
    void set(DWORD dpi) {
        RegSetValueExW(key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                       sizeof dpi);
    }
    HKEY key = nullptr;
    DWORD before = 0;
    bool hadBefore = false;
};

std::wstring textOf(HWND window) {
    wchar_t text[512] = {};
    SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    return text;
}

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// Whether the message box says `text` in one of its static controls.
bool says(HWND box, const std::wstring& text) {
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (_wcsicmp(classOf(child).c_str(), L"Static") == 0 && textOf(child) == text)
            return true;
    return false;
}

// A message as its box shows it: in UTF-16, each of its line breaks a \r\n.
std::wstring asTheBoxShowsIt(std::string_view message) {
    std::wstring shown;
    for (const wchar_t c : wideFromUtf8(message))
        shown += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    return shown;
}

struct Search {
    DWORD thread;
    std::wstring className;
    HWND owner;
    HWND found = nullptr;
};

// A top-level window of the class on the program's thread, owned by `owner` if that is given.
HWND findWindow(DWORD thread, const std::wstring& className, HWND owner = nullptr) {
    Search search{thread, className, owner};
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM data) {
            auto* search = reinterpret_cast<Search*>(data);
            if (classOf(window) == search->className && IsWindowVisible(window) &&
                (!search->owner || GetWindow(window, GW_OWNER) == search->owner)) {
                search->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

POINT centreOnScreen(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

INPUT mouseInput(POINT at, DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | flags;
    return input;
}

INPUT keyInput(WORD key, wchar_t character, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = character;
    input.ki.dwFlags = (character ? KEYEVENTF_UNICODE : 0) | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

// The desktop's colours are Windows' high-contrast black ones where the test is told so.
bool highContrastExpected() { return std::getenv("TAVRIN_EXPECT_HIGH_CONTRAST") != nullptr; }

class ProgramTest : public testing::Test {
protected:
    void SetUp() override {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring commandLine = L"\"" + programPath() + L"\"";
        ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &process))
            << "cannot start the program";
        ASSERT_TRUE(waitUntil([this] {
            form = findWindow(process.dwThreadId, L"TavrinForm1");
            return form != nullptr;
        })) << "no main window";
        ASSERT_TRUE(waitUntil([this] { return textOf(control(combo1)) == L"Km"; }));
        ASSERT_TRUE(restsOnTheScreen(form)) << "the main window's pixels kept changing";
    }

    void TearDown() override {
        if (IsWindow(form))
            PostMessageW(form, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process.hProcess, 5000) != WAIT_OBJECT_0)
            TerminateProcess(process.hProcess, 1); // the program this test started
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }

    HWND control(int id) const { return win32::controlOf(form, form1::window, id); }

    // A click of the left button where the pointer is moved to, both events at that place. A
    // second click at the same place waits out the double-click time, so that it is a click.
    void clickAt(POINT at) {
        if (at.x == lastClick.x && at.y == lastClick.y)
            std::this_thread::sleep_for(std::chrono::milliseconds(GetDoubleClickTime() + 50));
        INPUT inputs[] = {mouseInput(at, MOUSEEVENTF_LEFTDOWN), mouseInput(at, MOUSEEVENTF_LEFTUP)};
        SendInput(2, inputs, sizeof(INPUT));
        lastClick = at;
        settle();
    }
    void click(HWND control) { clickAt(centreOnScreen(control)); }
    void moveTo(POINT at) {
        INPUT input = mouseInput(at, 0);
        SendInput(1, &input, sizeof(INPUT));
        settle();
    }
    void key(WORD virtualKey) {
        INPUT inputs[] = {keyInput(virtualKey, 0, false), keyInput(virtualKey, 0, true)};
        SendInput(2, inputs, sizeof(INPUT));
        settle();
    }
    // The keys pressed in order and released in reverse, as a chord such as Alt+F4 is.
    void chord(const std::vector<WORD>& keys) {
        std::vector<INPUT> inputs;
        for (const WORD k : keys)
            inputs.push_back(keyInput(k, 0, false));
        for (auto k = keys.rbegin(); k != keys.rend(); ++k)
            inputs.push_back(keyInput(*k, 0, true));
        SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
        settle();
    }
    void shiftTab() { chord({VK_SHIFT, VK_TAB}); }
    // Tab, or Shift+Tab, pressed until the main window's control named so has the focus: at
    // least once, and round the tab order at most once.
    void tabTo(std::string_view name, bool backwards = false) {
        HWND wanted = control(tavrin::control(form1::window, name).id);
        for (std::size_t tab = 0; tab <= form1::window.controls.size(); ++tab) {
            if (backwards)
                shiftTab();
            else
                key(VK_TAB);
            if (focusedControl() == wanted)
                return;
        }
        ADD_FAILURE() << (backwards ? "Shift+Tab" : "Tab") << " does not reach " << name;
    }
    // Replaces the focused edit field's text with typed characters.
    void retype(const std::wstring& text) {
        key(VK_END);
        INPUT select[] = {keyInput(VK_SHIFT, 0, false), keyInput(VK_HOME, 0, false),
                          keyInput(VK_HOME, 0, true), keyInput(VK_SHIFT, 0, true)};
        SendInput(4, select, sizeof(INPUT));
        std::vector<INPUT> typed;
        for (const wchar_t c : text) {
            typed.push_back(keyInput(0, c, false));
            typed.push_back(keyInput(0, c, true));
        }
        if (text.empty()) {
            typed.push_back(keyInput(VK_BACK, 0, false));
            typed.push_back(keyInput(VK_BACK, 0, true));
        }
        SendInput(UINT(typed.size()), typed.data(), sizeof(INPUT));
        settle();
    }
    // How the label's text stands out from what is behind it: the label as the screen shows
    // it, against the same label with no text (its own background, or the picture through it).
    // The ink is the pixel that stands out most.
    double textContrast(HWND label) {
        RECT place{};
        GetClientRect(label, &place);
        MapWindowPoints(label, nullptr, reinterpret_cast<POINT*>(&place), 2);
        const std::wstring text = textOf(label);
        EXPECT_TRUE(restsOnTheScreen(label)) << "the label's pixels kept changing";
        const DrawnPixels shown = screenPixels(place);
        SendMessageW(label, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        UpdateWindow(label);
        EXPECT_TRUE(restsOnTheScreen(label)) << "the label's pixels kept changing";
        const DrawnPixels behind = screenPixels(place);
        SendMessageW(label, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        UpdateWindow(label);
        settle();
        double ratio = 1;
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x)
                ratio = std::max(ratio, contrast(shown.at(x, y), behind.at(x, y)));
        return ratio;
    }

    // Lets the program take in what was sent.
    void settle() {
        WaitForInputIdle(process.hProcess, 1000);
        std::this_thread::sleep_for(50ms);
    }
    // Whether the screen comes to show the window as the program last drew it: the program
    // waits for input again (it has drawn everything and handed it on to the X server), and two
    // looks at the window's place one after the other find the same pixels. Before, the screen
    // may still show a window just mapped without its picture (black), or an older picture.
    bool restsOnTheScreen(HWND window) {
        if (WaitForInputIdle(process.hProcess, 10000) != 0)
            return false;
        std::vector<COLORREF> before;
        return waitUntil(
            [&] {
                RECT place{};
                GetWindowRect(window, &place);
                std::vector<COLORREF> now = screenPixels(place).pixels;
                const bool same = now == before;
                before = std::move(now);
                return same;
            },
            10s);
    }
    // The program's window of the class, owned by `owner`, once it shows; null when none shows.
    HWND shownWindow(const std::wstring& className, HWND owner) {
        HWND window = nullptr;
        waitUntil([&] {
            window = findWindow(process.dwThreadId, className, owner);
            return window != nullptr;
        });
        return window;
    }
    HWND messageBoxOf(HWND owner) { return shownWindow(L"#32770", owner); }
    // The text copied as another program copies it, and pasted with Ctrl+V over the input box's
    // text.
    void pasteOverText1(const std::wstring& text) {
        ASSERT_TRUE(copyToClipboard(text));
        click(control(text1));
        INPUT keys[] = {keyInput(VK_CONTROL, 0, false), keyInput('A', 0, false),
                        keyInput('A', 0, true),         keyInput('V', 0, false),
                        keyInput('V', 0, true),         keyInput(VK_CONTROL, 0, true)};
        SendInput(UINT(std::size(keys)), keys, sizeof(INPUT));
        settle();
    }
    // An invalid number converted: the message box it opens, or null when none opened.
    HWND openMessageBox() {
        click(control(text1));
        retype(L"12a");
        click(control(label1));
        return messageBoxOf(form);
    }
    // The About window its button opens, or null when none opened.
    HWND openAbout() {
        click(control(command1));
        return shownWindow(L"TavrinUberf", form);
    }
    HWND focus() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(process.dwThreadId, &info);
        return info.hwndFocus;
    }
    // The main window's control that has the focus (a list, for its edit field), else null.
    HWND focusedControl() const {
        for (HWND w = focus(); w; w = GetParent(w))
            if (GetParent(w) == form)
                return w;
        return nullptr;
    }

    PROCESS_INFORMATION process{};
    HWND form = nullptr;
    POINT lastClick{-1, -1};
};

// The colours of the label's pixels on the screen, as counts of blue and of black ones.
struct Ink {
    int blue = 0;
    int black = 0;
};

Ink inkOf(HWND label) {
    RECT place{};
    GetWindowRect(label, &place);
    Ink ink;
    HDC screen = GetDC(nullptr);
    for (int y = place.top; y < place.bottom; ++y)
        for (int x = place.left; x < place.right; ++x) {
            const COLORREF c = GetPixel(screen, x, y);
            if (GetBValue(c) > 160 && GetRValue(c) < 90 && GetGValue(c) < 90)
                ++ink.blue;
            else if (GetBValue(c) < 60 && GetRValue(c) < 60 && GetGValue(c) < 60)
                ++ink.black;
        }
    ReleaseDC(nullptr, screen);
    return ink;
}

bool looksBlue(HWND label) {
    const Ink ink = inkOf(label);
    return ink.blue > 10 && ink.black < ink.blue / 4;
}
bool looksBlack(HWND label) {
    const Ink ink = inkOf(label);
    return ink.black > 10 && ink.blue == 0;
}

TEST_F(ProgramTest, ConvertsWhatIsTypedAndClicked) {
    EXPECT_EQ(GetParent(focus()), control(combo1)); // the source list has the focus
    click(control(text1));
    retype(L"12");
    click(control(combo1)); // into its edit field
    retype(L"Feet");
    tabTo("Combo2"); // on to the target list
    retype(L"Inch");
    EXPECT_EQ(textOf(control(combo1)), L"Feet");
    click(control(label1));
    EXPECT_TRUE(waitUntil([this] { return textOf(control(text2)) == L"144"; }))
        << "output: " << std::string(textOf(control(text2)).begin(), textOf(control(text2)).end());

    // A name begun is completed as it is typed, the rest selected; one typed with other
    // capitals and spaces around it is its unit too; any other text is no unit, and the
    // target's message shows.
    tabTo("Combo2"); // round to the target list again
    HWND target = control(combo2);
    retype(L"ya");
    EXPECT_EQ(textOf(target), L"yard");
    const auto selection = static_cast<DWORD>(SendMessageW(target, CB_GETEDITSEL, 0, 0));
    EXPECT_EQ(LOWORD(selection), 2);
    EXPECT_EQ(HIWORD(selection), 4);
    click(control(label1));
    EXPECT_TRUE(waitUntil([this] { return textOf(control(text2)) == L"4"; }));

    retype(L" INCH ");
    click(control(label1));
    EXPECT_TRUE(waitUntil([this] { return textOf(control(text2)) == L"144"; }));
    EXPECT_EQ(textOf(target), L" INCH ");
    key(VK_TAB); // leaving the field shows the unit as the list writes it
    EXPECT_EQ(textOf(target), L"Inch");

    tabTo("Combo2"); // from the next stop round to the target list
    retype(L"Zoll");
    click(control(label1));
    EXPECT_TRUE(
        waitUntil([this] { return textOf(control(text2)) == L"Keine L\u00E4ngeneinheit!"; }));
    EXPECT_EQ(textOf(target), L"Zoll");
}

// The program's one job without a mouse: the focus starts on the source list, Tab goes on to the
// target list and the input box, and Enter converts in each; in an open list Enter picks the
// entry and converts nothing.
TEST_F(ProgramTest, EnterConvertsWithTheKeyboardAlone) {
    ASSERT_EQ(GetParent(focus()), control(combo1));
    retype(L"Meilen");
    key(VK_RETURN);
    EXPECT_TRUE(waitUntil([this] { return textOf(control(text2)) == L"1,609"; }));
    tabTo("Text1");
    ASSERT_EQ(focus(), control(text1));
    retype(L"5");
    key(VK_RETURN);
    EXPECT_TRUE(waitUntil([this] { return textOf(control(text2)) == L"8,045"; }));

    tabTo("Combo2", true);
    HWND target = control(combo2);
    ASSERT_EQ(GetParent(focus()), target);
    key(VK_F4); // opens the list
    ASSERT_TRUE(waitUntil([&] { return SendMessageW(target, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
    for (int down = unit::Km; down < unit::Meilen; ++down) // from Km down to Meilen
        key(VK_DOWN);
    key(VK_RETURN);
    EXPECT_TRUE(waitUntil([&] { return SendMessageW(target, CB_GETDROPPEDSTATE, 0, 0) == 0; }));
    EXPECT_EQ(textOf(target), L"Meilen");
    EXPECT_EQ(textOf(control(text2)), L"8,045");
    key(VK_RETURN);
    EXPECT_TRUE(waitUntil([this] { return textOf(control(text2)) == L"5"; }));
    EXPECT_EQ(findWindow(process.dwThreadId, L"#32770", form), nullptr); // no message
}

// The first keys typed at start: no unit's name, or one.
struct FirstKeys {
    const char* name;
    std::wstring typed;
};
void PrintTo(const FirstKeys& keys, std::ostream* out) { *out << keys.name; }

class ProgramFirstKeysTest : public ProgramTest, public testing::WithParamInterface<FirstKeys> {};

// The window opens with the source list's text selected, as Tab selects it: what is typed first
// replaces it.
TEST_P(ProgramFirstKeysTest, ReplaceTheSourceListsText) {
    HWND source = control(combo1);
    ASSERT_EQ(GetParent(focus()), source);
    const auto selection = static_cast<DWORD>(SendMessageW(source, CB_GETEDITSEL, 0, 0));
    EXPECT_EQ(LOWORD(selection), 0);
    EXPECT_EQ(HIWORD(selection), textOf(source).size());
    std::vector<INPUT> typed;
    for (const wchar_t c : GetParam().typed) {
        typed.push_back(keyInput(0, c, false));
        typed.push_back(keyInput(0, c, true));
    }
    SendInput(UINT(typed.size()), typed.data(), sizeof(INPUT));
    settle();
    EXPECT_TRUE(waitUntil([&] { return textOf(source) == GetParam().typed; }))
        << textOf(source).size() << " characters";
}

INSTANTIATE_TEST_SUITE_P(FirstKeys, ProgramFirstKeysTest,
                         testing::Values(FirstKeys{"a_number", L"5"},
                                         FirstKeys{"a_units_name", L"\u00B0F"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ctrl+C with real keys: a selection in the input box copies as the field copies it; with
// nothing selected, and on the About button, the output box's text. A right click on the
// disabled output box opens its menu, and Down and Return there choose "Kopieren". This
// process reads the clipboard as another program's paste reads it.
TEST_F(ProgramTest, TheOutputIsCopiedWithTheKeysAndFromItsMenu) {
    ASSERT_EQ(GetParent(focus()), control(combo1));
    retype(L"Meilen");
    key(VK_RETURN);
    ASSERT_TRUE(waitUntil([this] { return textOf(control(text2)) == L"1,609"; }));
    const auto clipboardIs = [](const wchar_t* text) {
        return waitUntil([text] { return win32::clipboardText() == text; });
    };

    tabTo("Text1");
    retype(L"12");
    chord({VK_SHIFT, VK_HOME});
    chord({VK_CONTROL, 'C'});
    EXPECT_TRUE(clipboardIs(L"12")) << "the selection";
    key(VK_END);
    chord({VK_CONTROL, 'C'});
    EXPECT_TRUE(clipboardIs(L"1,609")) << "nothing selected";

    ASSERT_TRUE(copyToClipboard(L"vorher"));
    tabTo("Command1");
    chord({VK_CONTROL, 'C'});
    EXPECT_TRUE(clipboardIs(L"1,609")) << "on the About button";

    ASSERT_TRUE(copyToClipboard(L"vorher"));
    const POINT at = centreOnScreen(control(text2));
    INPUT inputs[] = {mouseInput(at, MOUSEEVENTF_RIGHTDOWN), mouseInput(at, MOUSEEVENTF_RIGHTUP)};
    SendInput(2, inputs, sizeof(INPUT));
    settle();
    HWND menu = shownWindow(L"#32768", nullptr);
    ASSERT_NE(menu, nullptr) << "no menu opened";
    key(VK_DOWN);
    key(VK_RETURN);
    EXPECT_TRUE(clipboardIs(L"1,609")) << "from the menu";
    EXPECT_TRUE(waitUntil([&] { return !IsWindowVisible(menu); }));
    EXPECT_EQ(findWindow(process.dwThreadId, L"#32770", form), nullptr); // no message
}

std::size_t lengthOf(HWND edit) { return std::size_t(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0)); }

// All of a long text, which textOf cuts.
std::wstring wholeTextOf(HWND edit) {
    std::wstring text(lengthOf(edit) + 1, L'\0');
    text.resize(std::size_t(
        SendMessageW(edit, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

// A number as long as the input box takes, pasted with Ctrl+V over its text, converts whole: its
// digits that count stand at its end. Ten megabytes, and one character more than it takes,
// are refused whole: the box keeps its text, and the message box says why.
TEST_F(ProgramTest, TakesTheLongestPastedNumberWholeAndRefusesALongerOne) {
    click(control(combo1));
    retype(L"Feet");
    tabTo("Combo2");
    retype(L"Inch");
    const auto paste = [&](const std::wstring& text) { pasteOverText1(text); };

    const std::wstring twelve = std::wstring(longestInput - 2, L'0') + L"12";
    paste(twelve);
    EXPECT_TRUE(waitUntil([&] { return lengthOf(control(text1)) == twelve.size(); }))
        << lengthOf(control(text1));
    click(control(label1));
    EXPECT_TRUE(waitUntil([&] { return textOf(control(text2)) == L"144"; }));

    for (const std::size_t length : {std::size_t(longestInput) + 1, std::size_t(10'000'000)}) {
        paste(std::wstring(length, L'7'));
        HWND box = messageBoxOf(form);
        ASSERT_NE(box, nullptr) << "no message box for " << length;
        EXPECT_EQ(textOf(box), wideFromUtf8(scenarios::form1::inputTooLong.caption));
        EXPECT_TRUE(says(box, asTheBoxShowsIt(scenarios::form1::inputTooLong.text)));
        key(VK_RETURN);
        EXPECT_TRUE(waitUntil([&] { return !IsWindow(box); }));
        EXPECT_EQ(lengthOf(control(text1)), twelve.size()) << length;
    }
}

// Of a pasted text the box takes the first line, as a number copied from a spreadsheet's cell
// or a terminal's line ends; the limit counts what it keeps, in characters, of which an emoji
// is one.
TEST_F(ProgramTest, TakesThePastedTextsFirstLineWithinTheLimit) {
    std::wstring emoji;
    for (int i = 0; i < longestInput; ++i)
        emoji += L"\U0001F600";
    struct Case {
        const char* name;
        std::wstring pasted, kept;
    };
    const Case cases[] = {
        {"a line", L"12\n", L"12"},
        {"a line with CR LF", L"12\r\n", L"12"},
        {"a NUL", std::wstring(L"1\0 2", 4), L"1"},
        {"a short line before a long one", L"5\n" + std::wstring(3000, L'7'), L"5"},
        {"as many emoji as the box takes", emoji + L"\r\n", emoji},
    };
    for (const Case& c : cases) {
        pasteOverText1(c.pasted);
        EXPECT_TRUE(waitUntil([&] { return wholeTextOf(control(text1)) == c.kept; }))
            << c.name << ": " << lengthOf(control(text1)) << " code units";
        EXPECT_EQ(findWindow(process.dwThreadId, L"#32770", form), nullptr) << c.name;
    }

    pasteOverText1(emoji + L"\U0001F600");
    HWND box = messageBoxOf(form);
    ASSERT_NE(box, nullptr) << "no message box for one emoji too many";
    EXPECT_TRUE(says(box, asTheBoxShowsIt(scenarios::form1::inputTooLong.text)));
    key(VK_RETURN);
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(box); }));
    EXPECT_TRUE(wholeTextOf(control(text1)) == emoji) << lengthOf(control(text1)) << " code units";
}

TEST_F(ProgramTest, RefusesAnInvalidNumberWithItsMessageBox) {
    HWND box = openMessageBox();
    ASSERT_NE(box, nullptr) << "no message box";
    EXPECT_EQ(textOf(box), wideFromUtf8(scenarios::messageCaption));
    EXPECT_FALSE(IsWindowEnabled(form)); // modal
    std::vector<std::wstring> texts, buttons;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (_wcsicmp(classOf(child).c_str(), L"Static") == 0) {
            texts.push_back(textOf(child));
            // A box without an icon may hold an empty icon control; it shows no icon.
            EXPECT_EQ(SendMessageW(child, STM_GETICON, 0, 0), 0);
        } else if (_wcsicmp(classOf(child).c_str(), L"Button") == 0 && IsWindowVisible(child)) {
            buttons.push_back(textOf(child));
        }
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"Ung\u00FCltige Zahl"), texts.end());
    EXPECT_EQ(buttons, std::vector<std::wstring>{L"OK"});

    key(VK_RETURN);
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(box); }));
    EXPECT_TRUE(IsWindowEnabled(form));
    EXPECT_EQ(textOf(control(text2)), L"1");
}

// Enter held down on a number the program refuses: the key's repeats (key-downs without a
// key-up, which Windows marks as repeated: bit 30 of lParam) and its release leave the message
// box open; only a new press answers it. The repeats are sent with the press: Wine takes the
// key state from the X server once the box has the X focus, and there a key sent with SendInput
// is never down, so a key-down sent after that would be a new press.
TEST_F(ProgramTest, AHeldEnterDoesNotAnswerItsOwnMessage) {
    click(control(text1));
    retype(L"abc");
    const std::vector<INPUT> held(6, keyInput(VK_RETURN, 0, false));
    SendInput(UINT(held.size()), const_cast<INPUT*>(held.data()), sizeof(INPUT));
    HWND box = messageBoxOf(form);
    ASSERT_NE(box, nullptr) << "no message box";
    settle();
    EXPECT_TRUE(IsWindow(box)) << "a repeat answered the box";
    INPUT up = keyInput(VK_RETURN, 0, true);
    SendInput(1, &up, sizeof(INPUT));
    settle();
    EXPECT_TRUE(IsWindow(box)) << "the release answered the box";
    key(VK_RETURN);
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(box); }));
    EXPECT_EQ(textOf(control(text2)), L"1");
}

// The keys that close Windows' message box, and the About window: the button's own, Escape, and
// the window's close.
struct ClosingKeys {
    const char* name;
    std::vector<WORD> keys; // pressed in order, released in reverse
};
const ClosingKeys closingKeys[] = {
    {"Enter", {VK_RETURN}},
    {"Escape", {VK_ESCAPE}},
    {"Space", {VK_SPACE}},
    {"Alt+F4", {VK_MENU, VK_F4}},
};

// Each key that closes Windows' message box closes this one, and the main window takes the
// input again.
TEST_F(ProgramTest, TheMessageBoxClosesWithEachOfItsKeys) {
    for (const ClosingKeys& c : closingKeys) {
        HWND box = openMessageBox();
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_FALSE(IsWindowEnabled(form)) << c.name;
        EXPECT_EQ(GetWindow(focus(), GW_OWNER) ? focus() : GetParent(focus()), box) << c.name;
        chord(c.keys);
        EXPECT_TRUE(waitUntil([&] { return !IsWindow(box); })) << c.name;
        EXPECT_TRUE(IsWindowEnabled(form)) << c.name;
        EXPECT_TRUE(IsWindow(form)) << c.name << " closed the main window too";
        EXPECT_EQ(textOf(control(text2)), L"1") << c.name;
    }
}

// Each key that closes the About window: OK's own, Escape as OK does, and the window's close.
TEST_F(ProgramTest, TheAboutWindowClosesWithEachOfItsKeys) {
    for (const ClosingKeys& c : closingKeys) {
        HWND about = openAbout();
        ASSERT_NE(about, nullptr) << c.name;
        ASSERT_TRUE(waitUntil([&] { return focus() == aboutControl(about, aboutCommand1); }))
            << c.name;
        chord(c.keys);
        EXPECT_TRUE(waitUntil([&] { return !IsWindow(about); })) << c.name;
        EXPECT_TRUE(IsWindow(form)) << c.name << " closed the main window too";
    }
}

// The field's background and the mark's ink as the screen shows them: the darkest and the
// lightest pixels of the mark's square against the field's colour beside it.
struct MarkPixels {
    COLORREF field = 0;
    double contrast = 1; // of the pixel that stands out most from the field
    int inked = 0;       // pixels that stand out at least 3 : 1
};

MarkPixels markPixels(HWND combo, int dpi) {
    HWND edit = FindWindowExW(combo, nullptr, L"Edit", nullptr);
    RECT client{};
    GetClientRect(edit, &client);
    const int side = pixelsFromTwips(noUnitWarning::side, dpi);
    RECT square{client.right - pixelsFromTwips(noUnitWarning::gap, dpi) - side,
                (client.bottom - side) / 2, 0, 0};
    square.right = square.left + side;
    square.bottom = square.top + side;
    MapWindowPoints(edit, nullptr, reinterpret_cast<POINT*>(&square), 2);
    POINT beside{client.right - 1, 1}; // in the field, off the mark
    ClientToScreen(edit, &beside);
    const COLORREF field = screenPixels({beside.x, beside.y, beside.x + 1, beside.y + 1}).at(0, 0);
    const DrawnPixels shown = screenPixels(square);
    MarkPixels found{field};
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const double here = contrast(shown.at(x, y), field);
            found.contrast = std::max(found.contrast, here);
            if (here >= 3)
                ++found.inked;
        }
    return found;
}

// A text that names no unit shows the mark at the field's end, in the field's own text colour
// on its background, under the standard colours and under high contrast; a tooltip over the
// field says why, and both go once the text names a unit again.
TEST_F(ProgramTest, ATextThatNamesNoUnitShowsTheMarkUnderTheDesktopsColours) {
    HWND source = control(combo1);
    EXPECT_LT(markPixels(source, 96).contrast, 1.5) << "a mark at open";
    retype(L"xyz");
    MarkPixels shown;
    EXPECT_TRUE(waitUntil([&] {
        shown = markPixels(source, 96);
        return shown.inked > 20;
    })) << shown.inked
        << " pixels of the mark";
    EXPECT_GE(shown.contrast, 4.5);
    if (highContrastExpected()) {
        EXPECT_EQ(shown.field, RGB(0, 0, 0));
    }
    std::printf("the mark: %.1f : 1 on %06lx, %d pixels\n", shown.contrast,
                static_cast<unsigned long>(shown.field), shown.inked);
    EXPECT_LT(markPixels(control(combo2), 96).contrast, 1.5) << "a mark on the other list";

    // The tooltip, a window of the program's, once the pointer rests on the field.
    moveTo(centreOnScreen(source));
    HWND tip = nullptr;
    EXPECT_TRUE(waitUntil([&] {
        tip = findWindow(process.dwThreadId, L"tooltips_class32");
        return tip != nullptr;
    })) << "no tooltip";
    if (tip) {
        EXPECT_EQ(textOf(tip), L"Keine Einheit dieser Liste");
    }

    retype(L"Kg");
    EXPECT_TRUE(waitUntil([&] { return markPixels(source, 96).contrast < 1.5; }))
        << "the mark stays";
}

// The program started at a screen DPI of its own, that of the test's parameter.
class ProgramAtDpiTest : public ProgramTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        screenDpi.emplace(GetParam());
        ProgramTest::SetUp();
    }
    void TearDown() override {
        ProgramTest::TearDown();
        screenDpi.reset();
    }
    int dpi() const { return GetParam(); }

private:
    std::optional<ScreenDpi> screenDpi;
};

// How wide the caption's text is in the title bar's font at the DPI.
int captionTextWidth(const std::wstring& caption, int dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, UINT(dpi));
    HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, caption.c_str(), int(caption.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return size.cx;
}

// How wide the caption is drawn in the title bar: the columns, across the middle of the bar,
// that hold something other than the bar's own colour, from the first on, up to a gap wider
// than one between words (the close box stands further off).
int drawnCaptionWidth(HWND box, int dpi) {
    RECT window{};
    GetWindowRect(box, &window);
    POINT client{0, 0};
    ClientToScreen(box, &client);
    const int barTop = client.y - GetSystemMetricsForDpi(SM_CYCAPTION, UINT(dpi));
    const int top = barTop + (client.y - barTop) / 3, bottom = client.y - (client.y - barTop) / 3;
    HDC screen = GetDC(nullptr);
    // The bar's colour is that of most of its middle row; the frame's columns come before it.
    std::vector<COLORREF> row;
    for (int x = window.left; x < window.right; ++x)
        row.push_back(GetPixel(screen, x, (top + bottom) / 2));
    std::vector<COLORREF> sorted = row;
    std::sort(sorted.begin(), sorted.end());
    COLORREF background = sorted[0];
    std::size_t most = 0;
    for (auto run = sorted.begin(); run != sorted.end();) {
        const auto end = std::upper_bound(run, sorted.end(), *run);
        if (std::size_t(end - run) > most) {
            most = std::size_t(end - run);
            background = *run;
        }
        run = end;
    }
    const auto differs = [background](COLORREF c) {
        return std::abs(GetRValue(c) - GetRValue(background)) +
                   std::abs(GetGValue(c) - GetGValue(background)) +
                   std::abs(GetBValue(c) - GetBValue(background)) >
               200;
    };
    const auto inked = [&](int x) {
        for (int y = top; y < bottom; ++y)
            if (differs(GetPixel(screen, x, y)))
                return true;
        return false;
    };
    int x = window.left;
    while (x < window.right && row[std::size_t(x - window.left)] != background)
        ++x;
    const int widestGap = MulDiv(8, dpi, 96);
    int first = -1, last = -1;
    for (; x < window.right && (last < 0 || x - last <= widestGap); ++x)
        if (inked(x)) {
            if (first < 0)
                first = x;
            last = x;
        }
    ReleaseDC(nullptr, screen);
    return first < 0 ? 0 : last - first + 1;
}

// The caption is shown whole at every DPI, with the close box beside it, not over it.
TEST_P(ProgramAtDpiTest, TheMessageBoxShowsItsWholeCaption) {
    RECT client{};
    GetClientRect(form, &client);
    ASSERT_EQ(client.right, pixelsFromTwips(form1::window.clientSize.width, dpi()))
        << "the program did not start at the DPI";

    HWND box = openMessageBox();
    ASSERT_NE(box, nullptr);
    const std::wstring caption = textOf(box);
    ASSERT_EQ(caption, wideFromUtf8(scenarios::messageCaption));
    const int needed = captionTextWidth(caption, dpi());
    RECT place{};
    GetWindowRect(box, &place);
    EXPECT_GE(place.right - place.left, needed + GetSystemMetricsForDpi(SM_CXSIZE, UINT(dpi())) +
                                            2 * GetSystemMetricsForDpi(SM_CXDLGFRAME, UINT(dpi())));
    // Drawn, the caption takes about the width measured (Wine draws some sizes of its fonts a
    // little narrower than it measures them); cut, it would be far narrower.
    int drawn = 0;
    EXPECT_TRUE(waitUntil([&] {
        drawn = drawnCaptionWidth(box, dpi());
        return drawn >= needed * 95 / 100;
    })) << "drawn "
        << drawn << " of " << needed << " pixels";
    EXPECT_LE(drawn, needed + 3);

    // Its text and its button are inside it, the button below the text.
    HWND text = nullptr, ok = nullptr;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        (classOf(child) == L"Button" ? ok : text) = child;
    ASSERT_TRUE(text && ok);
    RECT inside{}, textPlace{}, okPlace{};
    GetClientRect(box, &inside);
    MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&inside), 2);
    GetWindowRect(text, &textPlace);
    GetWindowRect(ok, &okPlace);
    for (const RECT& r : {textPlace, okPlace}) {
        EXPECT_GE(r.left, inside.left);
        EXPECT_LE(r.right, inside.right);
        EXPECT_GE(r.top, inside.top);
        EXPECT_LE(r.bottom, inside.bottom);
    }
    EXPECT_GE(okPlace.top, textPlace.bottom);
    key(VK_RETURN);
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(box); }));
}

// The text of the control inside `inside` (on the screen): how far its dark pixels stay off
// the left and the right edge, read column by column once it is drawn.
struct Margins {
    int left = -1, right = -1;
};
Margins textMargins(RECT inside) {
    int first = -1, last = -1;
    EXPECT_TRUE(waitUntil([&] {
        const std::vector<bool> inked = inkedColumns(screenPixels(inside));
        const auto firstInked = std::find(inked.begin(), inked.end(), true);
        if (firstInked == inked.end())
            return false;
        first = int(firstInked - inked.begin());
        last = int(std::find(inked.rbegin(), inked.rend(), true).base() - inked.begin()) - 1;
        return true;
    })) << "no text drawn";
    return {first, inside.right - inside.left - 1 - last};
}

RECT clientOnScreen(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

// How far Wine leaves a centred line off the middle, in pixels, measured. The static control
// and the button centre a line by its measured width; Wine draws some sizes of its bitmap fonts
// narrower or wider than it measures them. Windows draws them as measured.
struct WineOffCentre {
    int dpi;
    int convertLabel;
    int aboutButton;
};
constexpr WineOffCentre wineOffCentre[] = {{96, 0, 4}, {120, 10, 11}, {144, 2, 6}, {192, 0, 0}};

// How far the text may stand off the middle: a pixel for rounding, or Wine's offset.
int allowedOffCentre(int dpi, int WineOffCentre::*control) {
    if (!underWine())
        return 1;
    for (const WineOffCentre& measured : wineOffCentre)
        if (measured.dpi == dpi)
            return std::max(1, measured.*control);
    return 1;
}

// "Umwandeln in" stands in the middle of its grey box, with air between it and the border on
// both sides: the dark pixels inside the border, column by column.
TEST_P(ProgramAtDpiTest, TheConvertLabelsTextIsCentred) {
    const Margins margins = textMargins(clientOnScreen(control(label1)));
    std::printf("%d DPI: %d px left, %d px right\n", dpi(), margins.left, margins.right);
    EXPECT_GE(margins.left, 1);
    EXPECT_GE(margins.right, 1);
    EXPECT_LE(std::abs(margins.left - margins.right),
              allowedOffCentre(dpi(), &WineOffCentre::convertLabel))
        << "left " << margins.left << ", right " << margins.right;
}

// "Über dieses Programm" stands in the middle of its button: the dark pixels inside the
// button's edges, column by column.
TEST_P(ProgramAtDpiTest, TheAboutButtonsTextIsCentred) {
    RECT inside = clientOnScreen(control(command1));
    const int edge = 2 * GetSystemMetricsForDpi(SM_CXEDGE, UINT(dpi()));
    InflateRect(&inside, -edge, -edge);
    const Margins margins = textMargins(inside);
    std::printf("%d DPI: %d px left, %d px right\n", dpi(), margins.left, margins.right);
    EXPECT_LE(std::abs(margins.left - margins.right),
              allowedOffCentre(dpi(), &WineOffCentre::aboutButton))
        << "left " << margins.left << ", right " << margins.right;
}

// How wide the text is in the message font at the DPI.
int messageTextWidth(const std::wstring& text, int dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, UINT(dpi));
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return size.cx;
}

// Of the longest texts the program writes, those the user meets here: the widest number of
// each exponent sign and the widest message in the desktop's font at the DPI, and the texts
// the box once cut.
std::vector<scenarios::WrittenOutput> widestOutputs(int dpi) {
    const std::vector<scenarios::WrittenOutput> all = scenarios::longestOutputs();
    // The numbers of the most characters by their exponent's sign, the messages together.
    const auto kindOf = [](const std::string& written) -> std::string {
        const std::size_t e = written.find('E');
        if (e == std::string::npos)
            return "message";
        return written.size() == longestNumberTextLength ? written.substr(e, 2) : written;
    };
    std::vector<scenarios::WrittenOutput> widest;
    for (const scenarios::WrittenOutput& row : all) {
        const auto same = std::find_if(widest.begin(), widest.end(), [&](const auto& w) {
            return kindOf(w.written) == kindOf(row.written);
        });
        if (same == widest.end())
            widest.push_back(row);
        else if (messageTextWidth(wideFromUtf8(row.written), dpi) >
                 messageTextWidth(wideFromUtf8(same->written), dpi))
            *same = row;
    }
    return widest;
}

// The user converts each of the widest texts: the screen shows the output box with its last
// character beginning inside where the box shows text and inked from there, and its ink
// stopping short of the last column there, which a character cut off would run into.
TEST_P(ProgramAtDpiTest, EveryWrittenTextShowsWholeOnTheScreen) {
    HWND box = control(text2);
    for (const scenarios::WrittenOutput& row : widestOutputs(dpi())) {
        const std::wstring written = wideFromUtf8(row.written);
        click(control(text1));
        retype(wideFromUtf8(row.input));
        ASSERT_TRUE(waitUntil([&] { return textOf(control(text1)) == wideFromUtf8(row.input); }));
        for (const auto& [id, unit] : {std::pair{combo1, row.source}, {combo2, row.target}}) {
            const std::wstring name = wideFromUtf8(unitTable[std::size_t(unit)].listText);
            HWND list = control(id);
            click(list); // into its edit field
            retype(name);
            ASSERT_TRUE(waitUntil([&] { return textOf(list) == name; })) << row.written;
        }
        click(control(label1));
        ASSERT_TRUE(waitUntil([&] { return textOf(box) == written; }))
            << row.written << ": " << utf8FromWide(textOf(box));
        ASSERT_TRUE(restsOnTheScreen(form));

        // Where the box shows text: its formatting rectangle, inside its margins.
        RECT format{};
        SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
        const auto lastStart =
            int(short(LOWORD(SendMessageW(box, EM_POSFROMCHAR, WPARAM(written.size() - 1), 0))));
        EXPECT_GE(lastStart, format.left) << row.written;
        EXPECT_LT(lastStart, format.right) << row.written;

        const DrawnPixels shown = screenPixels(clientOnScreen(box));
        const COLORREF background = shown.at(shown.width - 1, shown.height / 2);
        int lastInk = -1;
        for (int x = 0; x < shown.width; ++x)
            for (int y = 0; y < shown.height; ++y)
                if (contrast(shown.at(x, y), background) >= 1.5)
                    lastInk = x;
        // Wine draws some sizes of its fonts narrower than it measures them (Tahoma at 10
        // pixels: 107 of the 120 pixels measured for "Keine Flüssigkeitseinheit!"), so the last
        // character may stand that far left of where the control places it.
        EXPECT_GE(lastInk, lastStart * 85 / 100) << row.written << " at " << dpi();
        EXPECT_LT(lastInk, format.right - 1) << row.written << " at " << dpi();
        std::printf("%d DPI: %s: its last character from %d, ink to %d, the text to %ld\n", dpi(),
                    row.written.c_str(), lastStart, lastInk, format.right);
    }
}

INSTANTIATE_TEST_SUITE_P(Dpi, ProgramAtDpiTest, testing::Values(96, 120, 144, 192),
                         testing::PrintToStringParamName());

// The shared walk of the pointer over the About window, with the real pointer: the screen
// shows each link in the colour the walk expects of it once the program has drawn it.
TEST_F(ProgramTest, TheAboutWindowsLinksChangeColourAndOkClosesIt) {
    namespace walked = scenarios::uberf;
    HWND about = openAbout();
    ASSERT_NE(about, nullptr);
    RECT place{};
    GetWindowRect(about, &place);
    EXPECT_EQ(place.left, pixelsFromTwips(uberf::window.place->left));
    EXPECT_EQ(place.top, pixelsFromTwips(uberf::window.place->top));
    const auto label = [&](std::string_view name) {
        return aboutControl(about, tavrin::control(uberf::window, name).id);
    };
    // Every link as the screen shows it: black where it is one of `black`, else blue.
    const auto linksShown = [&](std::span<const std::string_view> black) {
        return waitUntil([&] {
            for (std::string_view link : walked::links()) {
                const bool isBlack = std::find(black.begin(), black.end(), link) != black.end();
                if (!(isBlack ? looksBlack(label(link)) : looksBlue(label(link))))
                    return false;
            }
            return true;
        });
    };
    EXPECT_TRUE(linksShown({})) << "at open";

    int step = 0;
    for (const walked::Move& move : walked::walk) {
        ++step;
        if (move.over == walked::Over::Background)
            moveTo({place.left + 5, place.top + 100});
        else
            moveTo(centreOnScreen(label(move.control)));
        EXPECT_TRUE(linksShown(move.black)) << "move " << step;
    }

    // OK closes it; the next one is new, with its links blue.
    const std::string_view first = walked::links().front();
    moveTo(centreOnScreen(label(first)));
    ASSERT_TRUE(waitUntil([&] { return looksBlack(label(first)); }));
    click(aboutControl(about, aboutCommand1));
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(about); }));
    about = openAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(linksShown({})) << "the new window";
}

// The program started where explorer.exe cannot be started: run as
// win32_program_test_without_explorer, under Wine with Wine's own explorer.exe turned off
// (WINEDLLOVERRIDES=explorer.exe=d) for the test and the program it starts, as if it were
// missing. Wine's desktop, an explorer.exe too, was started before (tools/lib/wine-run-alone
// --desktop-first).
class ProgramWithoutExplorerTest : public ProgramTest {
protected:
    void SetUp() override {
        wchar_t overrides[256] = {};
        GetEnvironmentVariableW(L"WINEDLLOVERRIDES", overrides, 256);
        if (!std::wcsstr(overrides, L"explorer.exe=d"))
            GTEST_SKIP() << "run as win32_program_test_without_explorer";
        ProgramTest::SetUp();
    }
};

// A click on a link whose command cannot be started shows the message box over the About
// window, with the address; OK closes it, and the About window stays.
TEST_F(ProgramWithoutExplorerTest, ALinkThatCannotBeOpenedSaysSo) {
    HWND about = openAbout();
    ASSERT_NE(about, nullptr);
    for (const std::string_view name : scenarios::uberf::links()) {
        const ControlDescription& link = tavrin::control(uberf::window, name);
        // The message names the address as the program wrote it, its lines broken as the box
        // breaks them.
        const std::string address = linkCommand(*link.link, builtInAboutSettings()).argument;
        click(aboutControl(about, link.id));
        HWND box = messageBoxOf(about);
        ASSERT_NE(box, nullptr) << "no message box for " << address;
        EXPECT_EQ(textOf(box), wideFromUtf8(scenarios::messageCaption));
        EXPECT_TRUE(says(box, asTheBoxShowsIt(scenarios::uberf::unopenedMessage(address))))
            << address;
        key(VK_RETURN);
        EXPECT_TRUE(waitUntil([&] { return !IsWindow(box); }));
        EXPECT_TRUE(IsWindowVisible(about));
        // A click takes no focus: OK keeps it, and has it again once the box is closed.
        EXPECT_TRUE(waitUntil([&] { return focus() == aboutControl(about, aboutCommand1); }))
            << address;
    }
    key(VK_ESCAPE);
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(about); }));
}

// The About window's stops of the tab order, from its first focus on.
std::vector<HWND> aboutFocusCycle(HWND about) {
    std::vector<HWND> stops;
    for (const ControlDescription* c : inTabOrder(uberf::window))
        if (takesFocus(*c))
            stops.push_back(aboutControl(about, c->id));
    HWND first = aboutControl(about, tavrin::control(uberf::window, uberf::window.firstFocus).id);
    std::rotate(stops.begin(), std::find(stops.begin(), stops.end(), first), stops.end());
    return stops;
}

// Tab and Shift+Tab reach the links in the order of the tab indices, and Enter and Space start
// them as a click does. Once the message of the link that cannot be opened is closed, the link
// has the focus again, and Escape closes the window.
TEST_F(ProgramWithoutExplorerTest, TheLinksAreReachedAndStartedWithTheKeyboard) {
    HWND about = openAbout();
    ASSERT_NE(about, nullptr);
    const std::vector<HWND> cycle = aboutFocusCycle(about);
    const std::size_t n = cycle.size();
    ASSERT_TRUE(waitUntil([&] { return focus() == cycle[0]; }));
    for (std::size_t i = 1; i <= n; ++i) {
        key(VK_TAB);
        EXPECT_EQ(focus(), cycle[i % n]) << "Tab " << i;
    }
    for (std::size_t i = 1; i <= n; ++i) {
        shiftTab();
        EXPECT_EQ(focus(), cycle[n - i]) << "Shift+Tab " << i;
    }

    struct Start {
        std::string_view link;
        WORD key;
    };
    for (const Start& start : {Start{"Label5", VK_RETURN}, Start{"Label9", VK_SPACE}}) {
        HWND link = aboutControl(about, tavrin::control(uberf::window, start.link).id);
        for (std::size_t tab = 0; focus() != link && tab < n; ++tab)
            key(VK_TAB);
        ASSERT_EQ(focus(), link) << start.link;
        key(start.key);
        HWND box = messageBoxOf(about);
        ASSERT_NE(box, nullptr) << start.link << " not started";
        key(VK_RETURN);
        EXPECT_TRUE(waitUntil([&] { return !IsWindow(box); }));
        EXPECT_TRUE(waitUntil([&] { return focus() == link; })) << start.link;
    }
    key(VK_ESCAPE);
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(about); }));
}

// Under the standard colours and under Windows' high-contrast black ones (run so in a Wine
// prefix of its own): the texts on the light grey and on the wood keep a colour that reads
// there, while the window itself takes the desktop's colour.
TEST_F(ProgramTest, TextsOnFixedBackgroundsReadUnderTheDesktopsColours) {
    if (highContrastExpected()) {
        ASSERT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(255, 255, 255));
        ASSERT_EQ(GetSysColor(COLOR_BTNFACE), RGB(0, 0, 0));
    }
    // A place of the main window where no control stands.
    POINT corner{3, 3};
    ClientToScreen(form, &corner);
    const DrawnPixels window = screenPixels({corner.x, corner.y, corner.x + 1, corner.y + 1});
    EXPECT_EQ(window.at(0, 0), GetSysColor(COLOR_BTNFACE));

    const double label1Contrast = textContrast(control(label1));
    EXPECT_GE(label1Contrast, 4.5) << "Label1";
    std::printf("Form1 Label1: %.1f : 1\n", label1Contrast);

    HWND about = openAbout();
    ASSERT_NE(about, nullptr);
    // The About window's texts, all of them on its picture.
    for (const ControlDescription& c : uberf::window.controls) {
        if (c.kind != ControlKind::Label)
            continue;
        const double ratio = textContrast(aboutControl(about, c.id));
        EXPECT_GE(ratio, 4.5) << "Uberf " << c.name;
        std::printf("Uberf %s: %.1f : 1\n", std::string(c.name).c_str(), ratio);
    }
}

// A link with the focus is framed along its edge, in pixels that stand out from what is behind
// them (the picture, or the desktop's colour) as its text does; the frame goes with the focus.
TEST_F(ProgramTest, ALinkWithTheFocusIsFramed) {
    HWND about = openAbout();
    ASSERT_NE(about, nullptr);
    const std::vector<HWND> cycle = aboutFocusCycle(about);
    const auto tabTo = [&](HWND wanted) {
        for (std::size_t tab = 0; focus() != wanted && tab < cycle.size(); ++tab)
            key(VK_TAB);
        ASSERT_EQ(focus(), wanted);
        ASSERT_TRUE(restsOnTheScreen(about));
    };
    struct Shown {
        std::string_view name;
        HWND link;
        DrawnPixels unfocused, framed, after;
    };
    std::vector<Shown> links;
    ASSERT_TRUE(restsOnTheScreen(about));
    for (const std::string_view name : scenarios::uberf::links()) {
        HWND link = aboutControl(about, tavrin::control(uberf::window, name).id);
        ASSERT_NE(focus(), link) << name << " has the focus at open";
        links.push_back({name, link, screenPixels(clientOnScreen(link)), {}, {}});
    }
    for (Shown& shown : links) {
        tabTo(shown.link);
        shown.framed = screenPixels(clientOnScreen(shown.link));
    }
    tabTo(cycle[0]);
    for (Shown& shown : links) {
        shown.after = screenPixels(clientOnScreen(shown.link));
        const DrawnPixels& before = shown.unfocused;
        int edge = 0, marked = 0, clear = 0, left = 0;
        for (int y = 0; y < before.height; ++y)
            for (int x = 0; x < before.width; ++x) {
                if (x != 0 && y != 0 && x != before.width - 1 && y != before.height - 1)
                    continue;
                ++edge;
                if (shown.framed.at(x, y) != before.at(x, y))
                    ++marked;
                if (contrast(shown.framed.at(x, y), before.at(x, y)) >= 3)
                    ++clear;
                if (shown.after.at(x, y) != before.at(x, y))
                    ++left;
            }
        const std::string name(shown.name);
        std::printf("%s: %d of %d edge pixels marked, %d of them at 3 : 1 or more\n", name.c_str(),
                    marked, edge, clear);
        EXPECT_GE(marked, edge / 3) << name;
        EXPECT_GE(clear, marked * 9 / 10) << name;
        EXPECT_EQ(left, 0) << name << ": the frame stays without the focus";
    }
}

TEST_F(ProgramTest, ClosingTheMainWindowEndsTheProgram) {
    ASSERT_NE(openAbout(), nullptr);
    PostMessageW(form, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(process.hProcess, 5000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
}

} // namespace
