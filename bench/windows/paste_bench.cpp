// Paste benchmark of the Win32 windows: after Ctrl+V pastes a text of digits into a box, how
// long until the window responds again, by text length.
//   paste_bench.exe [RUNS]   (default 5; a paste slower than a second is timed once)
// Run under Wine on a virtual display (tools/bench-paste). A paste is timed from the key's
// character reaching the field until the window has handled it, repainted and emptied its
// queue, i.e. until it would take the next key. Four boxes: an edit field and a combo box with
// no length limit (as the main window's boxes were before their limit), and the main window's
// input box and source list, which refuse texts longer than longestInput. The benchmark fills
// the clipboard itself, as a copy in another program would.

#include "dynamic_annotations.h"
#include "form1.h"
#include "form1_description.h"
#include "input_limit.h"
#include "message_loop.h"
#include "paste_table.h"
#include "recording_launcher.h"
#include "recording_message_box.h"
#include "windows_clipboard.h"

#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using tavrin::win32::copyToClipboard;

void drainMessages() {
    for (int i = 0; i < 3; ++i)
        tavrin::win32::dispatchWaitingMessages();
}

std::size_t lengthOf(HWND edit) { return static_cast<std::size_t>(GetWindowTextLengthW(edit)); }

void empty(HWND edit) {
    SetWindowTextW(edit, L"");
    drainMessages();
}

Paste pasteOnce(HWND edit, HWND window, std::size_t length) {
    empty(edit);
    SetFocus(edit);
    drainMessages();
    const auto start = Clock::now();
    // Ctrl+V as the field receives it from the keyboard: the character 0x16.
    SendMessageW(edit, WM_CHAR, 0x16, 1);
    UpdateWindow(window);
    drainMessages();
    const double milliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const Paste paste{milliseconds, 0, lengthOf(edit) == length};
    empty(edit);
    return paste;
}

LRESULT CALLBACK bareProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND editOf(HWND combo) {
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    return GetComboBoxInfo(combo, &parts) ? parts.hwndItem : nullptr;
}

struct Box : PasteColumn {
    HWND edit;
    HWND window;
};

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    INITCOMMONCONTROLSEX commonControls{sizeof commonControls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);

    // The boxes as before their limit: any length, with the edit control's own 30,000 lifted.
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = bareProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"TavrinPasteBench";
    RegisterClassW(&windowClass);
    HWND bare = CreateWindowExW(0, windowClass.lpszClassName, L"Boxes of any length",
                                WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0, 240, 120, nullptr,
                                nullptr, windowClass.hInstance, nullptr);
    HWND anyLength =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 8,
                        8, 113, 19, bare, nullptr, windowClass.hInstance, nullptr);
    HWND anyLengthList =
        CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                        8, 40, 81, 200, bare, nullptr, windowClass.hInstance, nullptr);
    SendMessageW(anyLength, EM_SETLIMITTEXT, 0, 0);
    SendMessageW(anyLengthList, CB_LIMITTEXT, 0, 0);
    const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    for (HWND control : {anyLength, anyLengthList})
        SendMessageW(control, WM_SETFONT, font, FALSE);

    tavrin::RecordingLauncher launcher;
    tavrin::RecordingMessageBox<HWND> messages;
    tavrin::win32::DynamicAnnotations annotations;
    tavrin::win32::Form1 form(tavrin::builtInAboutSettings(), launcher, messages, annotations);
    form.show();
    drainMessages();

    std::vector<Box> boxes{
        {{"edit field, any length"}, anyLength, bare},
        {{"combo box, any length"}, editOf(anyLengthList), bare},
        {{"Text1"}, form.control(tavrin::form1::Text1), form.handle()},
        {{"Combo1"}, editOf(form.control(tavrin::form1::Combo1)), form.handle()},
    };

    std::printf("Win32: time from Ctrl+V until the window answers again, median of %d runs; "
                "Text1 and Combo1 refuse a text longer than %d characters\n",
                runs, tavrin::longestInput);
    const bool filled = printPasteTable(
        boxes, 24, runs, messages.shown,
        [](std::size_t length) { return copyToClipboard(std::wstring(length, L'7')); },
        [](Box& box, std::size_t length) { return pasteOnce(box.edit, box.window, length); },
        [](const PasteCell& cell, char* figure, std::size_t size) {
            std::snprintf(figure, size, "%10.1f ms %s%s", cell.median, cell.outcome, cell.felt);
        });
    if (!filled) {
        std::fprintf(stderr, "paste_bench: cannot fill the clipboard\n");
        return 1;
    }
    return 0;
}
