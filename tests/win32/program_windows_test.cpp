// The message loop gives Tab to every window whose class the program registers, a window it
// did not have before included, and to no window of another class.
#include "window_procedure.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace tavrin::win32 {
namespace {

// A window with two edit fields in the tab order, of whatever class it is given.
class TwoFields {
public:
    explicit TwoFields(const wchar_t* windowClass) {
        CreateWindowExW(0, windowClass, L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                        nullptr, nullptr, GetModuleHandleW(nullptr), this);
        for (int i = 0; i < 2; ++i)
            fields[i] = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10,
                                        10 + 40 * i, 200, 24, hwnd, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
        pump();
    }
    ~TwoFields() {
        if (hwnd)
            DestroyWindow(hwnd);
        pump();
    }
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    HWND hwnd = nullptr;
    HWND fields[2] = {};
};

// After Tab on the first field: where the focus is.
HWND focusAfterTab(const TwoFields& window) {
    SetFocus(window.fields[0]);
    pressKey(VK_TAB);
    return GetFocus();
}

TEST(ProgramWindows, AWindowOfANewlyRegisteredClassTabsThroughItsControls) {
    TwoFields window(registerWindowClass<TwoFields>(L"TavrinTestNewWindow"));
    ASSERT_NE(window.hwnd, nullptr);
    EXPECT_TRUE(isProgramWindow(window.hwnd));
    EXPECT_FALSE(isProgramWindow(window.fields[0])); // a control is no top-level window
    EXPECT_EQ(focusAfterTab(window), window.fields[1]);
}

LRESULT CALLBACK foreignProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) // as windowProcedure does, for the fields' parent
        reinterpret_cast<TwoFields*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams)
            ->hwnd = hwnd;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST(ProgramWindows, AWindowOfAClassRegisteredOtherwiseKeepsTabToItself) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = foreignProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TavrinTestForeignWindow";
    ASSERT_NE(RegisterClassExW(&windowClass), 0);
    {
        TwoFields window(L"TavrinTestForeignWindow");
        ASSERT_NE(window.hwnd, nullptr);
        EXPECT_FALSE(isProgramWindow(window.hwnd));
        EXPECT_EQ(focusAfterTab(window), window.fields[0]);
    }
    UnregisterClassW(L"TavrinTestForeignWindow", GetModuleHandleW(nullptr));
}

} // namespace
} // namespace tavrin::win32
