#include "output_box.h"

#include "wide_text.h"

#include <commctrl.h>

namespace tavrin::win32 {
namespace {

constexpr UINT_PTR subclassId = 2;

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
    const HGDIOBJ previous = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc, outputTextColour());
    SetBkMode(dc, TRANSPARENT);
    const std::wstring shown = windowText(edit);
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &text,
              DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
    SelectObject(dc, previous);
}

LRESULT CALLBACK editProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR) {
    if (IsWindowEnabled(edit))
        return DefSubclassProc(edit, message, wParam, lParam);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(edit, &ps);
        paint(edit, dc);
        EndPaint(edit, &ps);
        return 0;
    }
    case WM_PRINTCLIENT: paint(edit, reinterpret_cast<HDC>(wParam)); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_SETTEXT: {
        // Drawn anew: the edit control alone would draw the new text grey.
        const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
        InvalidateRect(edit, nullptr, FALSE);
        return result;
    }
    case WM_NCDESTROY: RemoveWindowSubclass(edit, editProcedure, subclassId); break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

} // namespace

COLORREF outputTextColour() { return GetSysColor(COLOR_WINDOWTEXT); }

COLORREF outputBackgroundColour() { return GetSysColor(COLOR_BTNFACE); }

void makeReadableWhenDisabled(HWND edit) { SetWindowSubclass(edit, editProcedure, subclassId, 0); }

} // namespace tavrin::win32
