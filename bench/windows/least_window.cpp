// The floor for the Windows start-up benchmark: the least Win32 code that shows a window with
// the main window's six controls (edit box, combo box, label, edit box, combo box, button) in
// the system font. No tables, no COM, no resources beyond what the build adds.
#include <windows.h>

namespace {

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

struct Control {
    const wchar_t* windowClass;
    const wchar_t* text;
    DWORD style;
    int left, top, width, height;
};

constexpr Control controls[] = {
    {L"EDIT", L"1", WS_BORDER | ES_AUTOHSCROLL, 8, 8, 100, 22},
    {L"COMBOBOX", L"", CBS_DROPDOWN | WS_VSCROLL, 116, 8, 100, 200},
    {L"STATIC", L"Least", SS_CENTER | SS_NOTIFY, 8, 40, 208, 18},
    {L"EDIT", L"1", WS_BORDER | ES_AUTOHSCROLL | ES_READONLY, 8, 66, 100, 22},
    {L"COMBOBOX", L"", CBS_DROPDOWN | WS_VSCROLL, 116, 66, 100, 200},
    {L"BUTTON", L"Least", BS_PUSHBUTTON, 8, 98, 208, 24},
};

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"LeastWindow";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Least Win32 window",
                                  WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 240, 170, nullptr, nullptr, instance, nullptr);
    const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    for (const Control& c : controls) {
        HWND control =
            CreateWindowExW(0, c.windowClass, c.text, WS_CHILD | WS_VISIBLE | c.style, c.left,
                            c.top, c.width, c.height, window, nullptr, instance, nullptr);
        SendMessageW(control, WM_SETFONT, font, FALSE);
    }
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
