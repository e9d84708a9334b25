// Driving the Win32 windows inside the test's own process, with the window messages that the
// mouse, the keyboard and the controls themselves send.
#pragma once

#include "control_lookup.h"
#include "form1.h"
#include "form1_description.h"
#include "launcher.h"
#include "message_box.h"
#include "message_loop.h"
#include "recording_annotations.h"
#include "recording_launcher.h"
#include "recording_message_box.h"
#include "test_about_settings.h"
#include "uberf.h"
#include "uberf_description.h"
#include "wide_text.h"
#include "windows_clipboard.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Rectangles compared and printed as places: left, top, width x height.
inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline void PrintTo(const RECT& r, std::ostream* out) {
    *out << r.left << "," << r.top << " " << r.right - r.left << "x" << r.bottom - r.top;
}

namespace tavrin::win32 {

inline void pump() { dispatchWaitingMessages(); }

inline std::wstring textOf(HWND window) { return windowText(window); }

inline HWND editOf(HWND combo) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(combo, &info);
    return info.hwndItem;
}

// A key pressed and released on the focused control, through the program's own message loop
// (so that the dialog manager sees it). With shift, as Shift held down.
inline void pressKey(UINT key, bool shift = false) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    HWND focus = GetFocus();
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    pump();
    if (key == VK_SPACE || (key >= '0' && key <= 'Z'))
        PostMessageW(GetFocus(), WM_CHAR, key, 1);
    PostMessageW(GetFocus(), WM_KEYUP, key, 0xC0000001);
    pump();
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

// Ctrl+C on the focused control, through the program's own message loop: the keys' messages as
// the keyboard posts them, the character the loop makes of them (TranslateMessage) included.
inline void pressCopyKeys() {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    PostMessageW(GetFocus(), WM_KEYDOWN, 'C', 1);
    pump();
    PostMessageW(GetFocus(), WM_KEYUP, 'C', 0xC0000001);
    pump();
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
}

// The program's own popup menu, opened by `open` (a right click): `whileOpen` runs inside its
// modal loop, once it shows, with the menu's window (class #32768), and the menu is then left
// to what it did (a key chosen, Escape). False where no menu showed.
inline bool whileMenuIsOpen(const std::function<void()>& open,
                            const std::function<void(HWND menu)>& whileOpen) {
    static const std::function<void(HWND)>* pending = nullptr;
    pending = &whileOpen;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
        HWND menu = nullptr;
        while ((menu = FindWindowExW(nullptr, menu, L"#32768", nullptr)))
            if (IsWindowVisible(menu) &&
                GetWindowThreadProcessId(menu, nullptr) == GetCurrentThreadId())
                break;
        if (!menu || !pending)
            return;
        const auto* run = pending;
        pending = nullptr;
        (*run)(menu);
    });
    open();
    pump();
    KillTimer(nullptr, timer);
    const bool shown = pending == nullptr;
    pending = nullptr;
    return shown;
}

// Typed into an edit field, replacing all of its text, one character at a time as the
// keyboard sends them.
inline void typeInto(HWND edit, const std::wstring& text) {
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_CHAR, VK_BACK, 1);
    for (const wchar_t c : text)
        SendMessageW(edit, WM_CHAR, c, 1);
    pump();
}

// An entry picked from the list, with the notification the combo box sends for it.
inline void pick(HWND combo, int entry) {
    SendMessageW(combo, CB_SETCURSEL, WPARAM(entry), 0);
    SendMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
    pump();
}

inline LPARAM centreOf(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    return MAKELPARAM(client.right / 2, client.bottom / 2);
}

inline void mouseDown(HWND control, LPARAM at, bool doubleClick = false) {
    SendMessageW(control, doubleClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON, at);
}
inline void mouseUp(HWND control, LPARAM at) { SendMessageW(control, WM_LBUTTONUP, 0, at); }

// A whole left click on the control's centre.
inline void click(HWND control) {
    mouseDown(control, centreOf(control));
    mouseUp(control, centreOf(control));
    pump();
}

inline void moveOver(HWND window) {
    SendMessageW(window, WM_MOUSEMOVE, 0, centreOf(window));
    pump();
}

inline RECT placeInParent(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// The program's own message box, shown for real over the main window; `whileOpen` runs inside
// its modal loop, once it is there, and the box is then closed with OK.
inline void whileMessageBoxIsOpen(HWND owner, const std::function<void(HWND box)>& whileOpen) {
    static const std::function<void(HWND)>* pending = nullptr;
    static HWND boxOwner = nullptr;
    pending = &whileOpen;
    boxOwner = owner;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
        HWND box = nullptr;
        while ((box = FindWindowExW(nullptr, box, L"#32770", nullptr)))
            if (GetWindow(box, GW_OWNER) == boxOwner && IsWindowVisible(box))
                break;
        if (!box || !pending)
            return;
        const auto* run = pending;
        pending = nullptr;
        (*run)(box);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    ModalMessageBox().show(owner, "Tavrin Einheitenumrechner Beta", "Ung\u00FCltige Zahl");
    KillTimer(nullptr, timer);
    EXPECT_EQ(pending, nullptr) << "the box did not open";
}

// A main window with a recording launcher, message box and annotations, shown, for each test.
class Form1Fixture : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<Form1>(settings, launcher, messageBox, givenAnnotations());
        ASSERT_NE(form->handle(), nullptr);
        form->show();
        pump();
    }
    void TearDown() override {
        form.reset();
        pump();
    }
    HWND control(int id) const { return control(*form, id); }
    static HWND control(const Form1& window, int id) {
        return controlOf(window.handle(), form1::window, id);
    }
    static HWND control(const Uberf& about, int id) {
        return controlOf(about.handle(), uberf::window, id);
    }
    // What the windows annotate their controls through: a test class may give Windows' own.
    virtual AccessibleAnnotations& givenAnnotations() { return annotations; }

    AboutSettings settings = testAboutSettings;
    RecordingLauncher launcher;
    RecordingMessageBox<HWND> messageBox;
    RecordingAnnotations annotations;
    std::unique_ptr<Form1> form;
};

} // namespace tavrin::win32
