#include "centred_label.h"

#include "text_ink.h"
#include "wide_text.h"

#include <commctrl.h>

#include <optional>
#include <vector>

namespace tavrin::win32 {
namespace {

constexpr UINT_PTR subclassId = 3;

struct Ink {
    int left;  // the first column with ink, from where the line starts
    int width; // to the last column with ink
};

// Where the line's ink falls when it is drawn at the advances.
Ink inkOf(HDC dc, const std::wstring& text, const std::vector<int>& advances, SIZE size) {
    const int pad = size.cy; // room for ink that stands out before and after the advances
    const std::optional<InkColumns> ink =
        inkColumns(dc, {size.cx + 2 * pad, size.cy}, [&](HDC memory) {
            ExtTextOutW(memory, pad, 0, 0, nullptr, text.c_str(), static_cast<UINT>(text.size()),
                        advances.data());
        });
    if (!ink)
        return {0, size.cx};
    return {ink->first - pad, ink->last - ink->first + 1};
}

void paint(HWND label, HDC dc) {
    RECT client{};
    GetClientRect(label, &client);
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(label), WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(dc),
                                                             reinterpret_cast<LPARAM>(label)));
    FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    if (!IsWindowEnabled(label))
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));

    const std::wstring text = windowText(label);
    if (text.empty())
        return;
    const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    const int count = static_cast<int>(text.size());
    // Where each character ends, from the line's start; its advance is the step to it.
    std::vector<int> advances(text.size());
    SIZE size{};
    GetTextExtentExPointW(dc, text.c_str(), count, 0, nullptr, advances.data(), &size);
    for (std::size_t i = advances.size() - 1; i > 0; --i)
        advances[i] -= advances[i - 1];
    const Ink ink = inkOf(dc, text, advances, size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int x = (client.right - ink.width) / 2 - ink.left;
    const int y = (client.bottom - metrics.tmHeight) / 2;
    ExtTextOutW(dc, x, y, ETO_CLIPPED, &client, text.c_str(), static_cast<UINT>(count),
                advances.data());
    SelectObject(dc, previous);
}

LRESULT CALLBACK labelProcedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(label, &ps);
        paint(label, dc);
        EndPaint(label, &ps);
        return 0;
    }
    case WM_PRINTCLIENT: paint(label, reinterpret_cast<HDC>(wParam)); return 0;
    case WM_SETTEXT:
    case WM_ENABLE: {
        // The static control draws itself at once on these, its own way; drawn again here.
        const LRESULT result = DefSubclassProc(label, message, wParam, lParam);
        InvalidateRect(label, nullptr, FALSE);
        return result;
    }
    case WM_NCDESTROY: RemoveWindowSubclass(label, labelProcedure, subclassId); break;
    }
    return DefSubclassProc(label, message, wParam, lParam);
}

} // namespace

void makeCentred(HWND label) { SetWindowSubclass(label, labelProcedure, subclassId, 0); }

} // namespace tavrin::win32
