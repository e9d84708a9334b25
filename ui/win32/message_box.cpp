#include "message_box.h"

#include "control_fonts.h"
#include "dialog_template.h"
#include "message_box_description.h"
#include "message_box_keys.h"
#include "pixel_layout.h"
#include "wide_text.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tavrin::win32 {
namespace {

constexpr int textId = 100;

constexpr DWORD boxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

struct Box {
    std::wstring text;
    Font font;
};

// The width and height of a text in the font.
SIZE textSize(const std::wstring& text, HFONT font) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    RECT rect{};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// The title bar's width without the frame: the caption and the close box. Windows 10 draws
// the close box wider than its metric, so twice the metric is kept.
int titleBarWidth(const std::wstring& caption, int dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                    static_cast<UINT>(dpi)))
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const Font captionFont(metrics.lfCaptionFont);
    const int closeBox = GetSystemMetricsForDpi(SM_CXSIZE, static_cast<UINT>(dpi));
    return textSize(caption, captionFont.get()).cx + 2 * closeBox;
}

// The window's frame at the DPI: its width and height beyond the client area.
SIZE frameSize(HWND box, int dpi) {
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(box, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(box, GWL_EXSTYLE)),
                             static_cast<UINT>(dpi));
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// Centred on the owner's screen, as Windows places its message boxes.
POINT centredOnScreen(HWND owner, SIZE size) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& area = monitor.rcWork;
    return {area.left + (area.right - area.left - size.cx) / 2,
            area.top + (area.bottom - area.top - size.cy) / 2};
}

// Fonts, places and the box's size at the DPI; the box centred on the screen, or at topLeft.
void layOut(HWND box, Box& state, int dpi, const POINT* topLeft) {
    state.font = Font(messageFont(dpi));
    HWND text = GetDlgItem(box, textId);
    HWND ok = GetDlgItem(box, IDOK);
    for (HWND control : {text, ok})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.font.get()), FALSE);

    const int margin = pixelsFromTwips(message_box::margin, dpi);
    const int gap = pixelsFromTwips(message_box::gap, dpi);
    const SIZE button = pixelSize(message_box::okSize, dpi);
    const SIZE shown = textSize(state.text, state.font.get());
    const SIZE frame = frameSize(box, dpi);
    const int clientWidth = std::max({shown.cx + 2 * margin, button.cx + 2 * margin,
                                      titleBarWidth(windowText(box), dpi) - frame.cx});
    const SIZE client{clientWidth, margin + shown.cy + gap + button.cy + margin};

    SetWindowPos(text, nullptr, margin, margin, shown.cx, shown.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(ok, nullptr, (client.cx - button.cx) / 2, margin + shown.cy + gap, button.cx,
                 button.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    const SIZE whole{client.cx + frame.cx, client.cy + frame.cy};
    const POINT place = topLeft ? *topLeft : centredOnScreen(GetWindow(box, GW_OWNER), whole);
    SetWindowPos(box, nullptr, place.x, place.y, whole.cx, whole.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(box, nullptr, TRUE);
}

// The box being shown and its keys; a hook has no data of its own.
struct ShownBox {
    HWND box = nullptr;
    MessageBoxKeys keys;
};
ShownBox* shownBox = nullptr;

std::optional<KeyEvent> keyEventOf(const MSG& message) {
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Bit 30: the key was down before, so this is its repeat.
        return (message.lParam & (LPARAM(1) << 30)) ? KeyEvent::Repeat : KeyEvent::Press;
    case WM_KEYUP:
    case WM_SYSKEYUP: return KeyEvent::Release;
    }
    return std::nullopt;
}

// Runs before the dialog manager sees a key: drops the events of keys held down before the
// box opened, so their repeats and release do nothing (and make no character).
LRESULT CALLBACK keyFilter(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == MSGF_DIALOGBOX && shownBox && shownBox->box &&
        (message->hwnd == shownBox->box || IsChild(shownBox->box, message->hwnd)))
        if (const std::optional<KeyEvent> event = keyEventOf(*message))
            if (!shownBox->keys.takes(static_cast<int>(message->wParam), *event))
                return TRUE;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

INT_PTR CALLBACK boxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<Box*>(GetWindowLongPtrW(box, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(box, DWLP_USER, lParam);
        if (shownBox)
            shownBox->box = box;
        layOut(box, *reinterpret_cast<Box*>(lParam), static_cast<int>(GetDpiForWindow(box)),
               nullptr);
        // Windows' message box sounds as it opens: the default sound, for a box without icon.
        MessageBeep(MB_OK);
        return TRUE; // the focus goes to the OK button
    case WM_COMMAND:
        // OK, Enter and Space on it; Escape, Alt+F4 and the close box come as IDCANCEL.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(box, IDOK);
            return TRUE;
        }
        break;
    case WM_DPICHANGED:
        if (state) {
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            const POINT topLeft{suggested->left, suggested->top};
            layOut(box, *state, HIWORD(wParam), &topLeft);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

} // namespace

void ModalMessageBox::show(HWND owner, std::string_view caption, std::string_view text) {
    const std::wstring shown = wideWithCrLf(text);
    DialogTemplate dialog(boxStyle, wideFromUtf8(caption));
    dialog.addControl(DialogTemplate::ControlClass::Static, textId, SS_LEFT | SS_NOPREFIX, shown);
    dialog.addControl(DialogTemplate::ControlClass::Button, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP,
                      wideFromUtf8(message_box::okText));
    Box state{shown, Font()};
    // The box is answered only by keys pressed while it shows.
    ShownBox keys;
    ShownBox* const outer = std::exchange(shownBox, &keys);
    HHOOK filter = SetWindowsHookExW(WH_MSGFILTER, keyFilter, nullptr, GetCurrentThreadId());
    // The dialog manager gives the owner back the activation, not its focused control.
    HWND focus = GetFocus();
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.get(), owner, boxProcedure,
                            reinterpret_cast<LPARAM>(&state));
    if (filter)
        UnhookWindowsHookEx(filter);
    shownBox = outer;
    if (focus && IsWindow(focus) && IsWindowVisible(focus) && IsWindowEnabled(focus))
        SetFocus(focus);
}

} // namespace tavrin::win32
