#include "centred_label.h"

#include "subclass.h"
#include "text_ink.h"
#include "wide_text.h"

#include <optional>

namespace tavrin::win32 {
namespace {

struct Ink {
    int left;  // the first column with ink, from where the line starts
    int width; // to the last column with ink
};

// Where the line's ink falls when the font draws it at its own advances. Wine's bitmap faces
// draw some letters narrower than they measure: drawn at the measured advances, such a letter
// would leave a gap after it ("Um wandeln"), so the line is drawn as the font spaces it and
// centred by the ink that then stands.
Ink inkOf(HDC dc, const std::wstring& text, SIZE size) {
    const int pad = size.cy; // room for ink that stands out before and after the measured line
    const std::optional<InkColumns> ink =
        inkColumns(dc, {size.cx + 2 * pad, size.cy}, [&](HDC memory) {
            ExtTextOutW(memory, pad, 0, 0, nullptr, text.c_str(), static_cast<UINT>(text.size()),
                        nullptr);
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
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), count, &size);
    const Ink ink = inkOf(dc, text, size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int x = (client.right - ink.width) / 2 - ink.left;
    const int y = (client.bottom - metrics.tmHeight) / 2;
    ExtTextOutW(dc, x, y, ETO_CLIPPED, &client, text.c_str(), static_cast<UINT>(count), nullptr);
    SelectObject(dc, previous);
}

std::optional<LRESULT> centredLabel(HWND label, UINT message, WPARAM wParam, LPARAM, DWORD_PTR) {
    return paintedBy([label](HDC dc) { paint(label, dc); }, label, message, wParam);
}

} // namespace

void makeCentred(HWND label) { addSubclass<centredLabel>(label); }

} // namespace tavrin::win32
