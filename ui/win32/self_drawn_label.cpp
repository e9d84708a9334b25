#include "self_drawn_label.h"

#include "subclass.h"
#include "wide_text.h"

#include <optional>
#include <string>

namespace tavrin::win32 {
namespace {

struct TextStyle {
    DWORD type; // SS_TYPEMASK
    UINT format;
};

// How the static control lays out the text of each style that shows one.
constexpr TextStyle textStyles[] = {
    {SS_LEFT, DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK},
    {SS_CENTER, DT_CENTER | DT_EXPANDTABS | DT_WORDBREAK},
    {SS_RIGHT, DT_RIGHT | DT_EXPANDTABS | DT_WORDBREAK},
    {SS_LEFTNOWORDWRAP, DT_LEFT | DT_EXPANDTABS},
    {SS_SIMPLE, DT_LEFT | DT_SINGLELINE},
};

std::optional<UINT> textFormat(HWND label) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(label, GWL_STYLE));
    for (const TextStyle& text : textStyles) {
        if ((style & SS_TYPEMASK) != text.type)
            continue;
        UINT format = text.format;
        if (style & SS_NOPREFIX)
            format |= DT_NOPREFIX;
        if (text.type != SS_SIMPLE && (style & SS_CENTERIMAGE))
            format |= DT_SINGLELINE | DT_VCENTER;
        return format;
    }
    return std::nullopt;
}

// A label with the focus (a link) is framed by every other pixel along its edge, as a focus
// rectangle is, but in its text colour: that reads on its background as its text does, where
// the inverted pixels of DrawFocusRect would vanish on the wood's middle tones.
void frameDotted(HDC dc, const RECT& box, COLORREF colour) {
    const int right = box.right - 1, bottom = box.bottom - 1;
    for (int x = box.left; x <= right; x += 2) {
        SetPixelV(dc, x, box.top, colour);
        SetPixelV(dc, x, bottom, colour);
    }
    for (int y = box.top; y <= bottom; y += 2) {
        SetPixelV(dc, box.left, y, colour);
        SetPixelV(dc, right, y, colour);
    }
}

// As the static control paints: the background its window gives it, then the text inside it.
void paint(HWND label, HDC dc, HFONT font, UINT format) {
    RECT client{};
    GetClientRect(label, &client);
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
    HWND window = GetParent(label);
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label)));
    if (!brush)
        brush = reinterpret_cast<HBRUSH>(DefWindowProcW(window, WM_CTLCOLORSTATIC,
                                                        reinterpret_cast<WPARAM>(dc),
                                                        reinterpret_cast<LPARAM>(label)));
    FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    if (!IsWindowEnabled(label))
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    if (font)
        SelectObject(dc, font);
    const std::wstring text = windowText(label);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client, format);
    if (GetFocus() == label)
        frameDotted(dc, client, GetTextColor(dc));
    RestoreDC(dc, saved);
}

// The font is kept as the subclass's data.
std::optional<LRESULT> selfDrawnLabel(HWND label, UINT message, WPARAM wParam, LPARAM lParam,
                                      DWORD_PTR font) {
    switch (message) {
    case WM_SETFONT:
        addSubclass<selfDrawnLabel>(label, wParam);
        if (LOWORD(lParam))
            RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return 0;
    case WM_GETFONT: return static_cast<LRESULT>(font);
    case WM_SETTEXT: {
        // The static control would draw the new text at once, in its own font.
        const LRESULT result = DefWindowProcW(label, message, wParam, lParam);
        InvalidateRect(label, nullptr, FALSE);
        return result;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(label, nullptr, FALSE); break;
    case WM_ENABLE:
    case WM_SYSCOLORCHANGE: // drawn at once by the static control, in its own font
        return redrawnAfter(label, message, wParam, lParam);
    case WM_PAINT:
    case WM_PRINTCLIENT:
        if (const std::optional<UINT> format = textFormat(label))
            return paintedBy(
                [&](HDC dc) { paint(label, dc, reinterpret_cast<HFONT>(font), *format); }, label,
                message, wParam);
        break;
    }
    return std::nullopt;
}

} // namespace

void makeSelfDrawn(HWND label) {
    if (textFormat(label))
        addSubclass<selfDrawnLabel>(label);
}

} // namespace tavrin::win32
