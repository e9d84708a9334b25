/*
 * Takes over the drawing of an edit control while it is disabled, and leaves it to the control
 * while it is enabled. The control still keeps the text, the font and the formatting rectangle,
 * and paint asks it for them each time, so no copy can fall behind.
 */
#include "output_box.h"

#include "subclass.h"
#include "wide_text.h"

#include <optional>

namespace tavrin::win32 {
namespace {

void paint(HWND edit, HDC dc) {
    RECT client{};
    GetClientRect(edit, &client);
    HBRUSH background = CreateSolidBrush(outputBackgroundColour());
    FillRect(dc, &client, background);
    DeleteObject(background);

    // Where the edit control itself would start the text: its formatting rectangle.
    RECT text = client;
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0));
    // A control that was given no font answers null, and the stock font stands in.
    const HGDIOBJ previous = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc, outputTextColour());
    SetBkMode(dc, TRANSPARENT);
    const std::wstring shown = windowText(edit);
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &text,
              DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
    // The font belongs to the control and the DC to the caller, so the selection is undone.
    SelectObject(dc, previous);
}

std::optional<LRESULT> readableWhenDisabled(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                            DWORD_PTR) {
    // Asked at each message, so enabling or disabling the control needs no call here.
    if (IsWindowEnabled(edit))
        return std::nullopt;
    // Claims the background as erased: paint fills it itself, and a separate erase would flicker.
    if (message == WM_ERASEBKGND)
        return 1;
    if (message == WM_SETTEXT) // the edit control alone would draw the new text grey
        return redrawnAfter(edit, message, wParam, lParam);
    return paintedBy([edit](HDC dc) { paint(edit, dc); }, edit, message, wParam);
}

} // namespace

COLORREF outputTextColour() { return GetSysColor(COLOR_WINDOWTEXT); }

COLORREF outputBackgroundColour() { return GetSysColor(COLOR_BTNFACE); }

void makeReadableWhenDisabled(HWND edit) { addSubclass<readableWhenDisabled>(edit); }

} // namespace tavrin::win32
