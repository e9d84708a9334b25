#include "clickable_label.h"

#include "subclass.h"

#include <windowsx.h>

#include <cstdint>
#include <optional>

namespace tavrin::win32 {
namespace {

// Set on a press, so that the release makes a click.
constexpr wchar_t pressedProperty[] = L"TavrinLabelPressed";
// The time of a double-click's last press, plus one so it is never null. A press soon after
// it continues the double-click (a triple-click).
constexpr wchar_t doubleClickProperty[] = L"TavrinLabelDoubleClick";

void rememberDoubleClickPress(HWND label) {
    SetPropW(label, doubleClickProperty,
             reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(GetTickCount()) + 1));
}

bool goesOnWithDoubleClick(HWND label) {
    const auto stored = reinterpret_cast<std::uintptr_t>(GetPropW(label, doubleClickProperty));
    return stored != 0 && GetTickCount() - static_cast<DWORD>(stored - 1) <= GetDoubleClickTime();
}

void notifyWindow(HWND label, WPARAM command) {
    SendMessageW(GetParent(label), WM_COMMAND, command, reinterpret_cast<LPARAM>(label));
}

bool containsPointer(HWND label, LPARAM lParam) {
    RECT client{};
    GetClientRect(label, &client);
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return PtInRect(&client, point) != FALSE;
}

// Enter or Space alone, pressed now rather than repeated by being held (bit 30 of lParam).
bool isClickKey(WPARAM key, LPARAM lParam) {
    const bool modified = GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0;
    const bool repeated = (lParam & (LPARAM(1) << 30)) != 0;
    return (key == VK_RETURN || key == VK_SPACE) && !modified && !repeated;
}

std::optional<LRESULT> clickableLabel(HWND label, UINT message, WPARAM wParam, LPARAM lParam,
                                      DWORD_PTR cursor) {
    const auto id = static_cast<WORD>(GetDlgCtrlID(label));
    switch (message) {
    case WM_LBUTTONDOWN:
        if (goesOnWithDoubleClick(label)) {
            rememberDoubleClickPress(label);
            return 0;
        }
        RemovePropW(label, doubleClickProperty);
        SetPropW(label, pressedProperty, reinterpret_cast<HANDLE>(1));
        SetCapture(label);
        return 0;
    case WM_LBUTTONDBLCLK: // the second press of a double-click starts nothing, nor a third
        rememberDoubleClickPress(label);
        return 0;
    case WM_LBUTTONUP: {
        const bool pressed = RemovePropW(label, pressedProperty) != nullptr;
        if (GetCapture() == label)
            ReleaseCapture();
        if (pressed && containsPointer(label, lParam))
            notifyWindow(label, MAKEWPARAM(id, STN_CLICKED));
        return 0;
    }
    case WM_CAPTURECHANGED: RemovePropW(label, pressedProperty); break;
    case WM_GETDLGCODE: {
        // The label takes Enter (not its window as IDOK), as a link control does, and the
        // characters of Enter and Space (not treated as access keys).
        const auto* asked = reinterpret_cast<const MSG*>(lParam);
        const bool enter = asked && asked->message == WM_KEYDOWN && asked->wParam == VK_RETURN;
        const bool character =
            asked && asked->message == WM_CHAR && (asked->wParam == L'\r' || asked->wParam == L' ');
        if (enter || character)
            return DLGC_WANTMESSAGE | DefSubclassProc(label, message, wParam, lParam);
        break;
    }
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_SPACE) {
            if (isClickKey(wParam, lParam))
                notifyWindow(label, MAKEWPARAM(id, STN_CLICKED));
            return 0;
        }
        break;
    case WM_MOUSEMOVE:
        SendMessageW(GetParent(label), labelMouseMoved, id, reinterpret_cast<LPARAM>(label));
        return 0;
    case WM_SETCURSOR:
        if (cursor == DWORD_PTR(LabelCursor::Hand) && LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_NCDESTROY:
        RemovePropW(label, pressedProperty);
        RemovePropW(label, doubleClickProperty);
        break;
    }
    return std::nullopt;
}

} // namespace

void makeClickable(HWND label, LabelCursor cursor) {
    addSubclass<clickableLabel>(label, DWORD_PTR(cursor));
}

} // namespace tavrin::win32
