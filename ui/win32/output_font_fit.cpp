#include "output_font_fit.h"

#include "control_fonts.h"
#include "subclass.h"
#include "wide_text.h"

#include <optional>
#include <string_view>

namespace tavrin::win32 {
namespace {

// What the subclass keeps of the font the window gave the control, and the font it shows.
struct FittedFont {
    LOGFONTW start{};
    bool given = false;
    int room = 0; // the formatting rectangle's width in the font given
    Font shown;
};

// The width the control shows text in: inside its margins, which follow its font.
int formattingWidth(HWND edit) {
    RECT shown{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&shown));
    return shown.right - shown.left;
}

int textWidth(HDC dc, HFONT font, std::wstring_view text) {
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    return size.cx;
}

void fit(HWND edit, FittedFont& fitted, std::wstring_view text, BOOL redraw) {
    if (!fitted.given)
        return;
    const int dpi = static_cast<int>(GetDpiForWindow(edit));
    const int room = fitted.room; // a smaller font has no wider margins
    HDC dc = GetDC(edit);
    const auto fits = [&](OutputFont chosen) {
        const Font font(withOutputFont(fitted.start, chosen, dpi, dc));
        return textWidth(dc, font.get(), text) <= room;
    };
    const double start = pointSize(fitted.start, dpi);
    const Font startFont(fitted.start);
    const int needed = textWidth(dc, startFont.get(), text);
    const double guess = needed > 0 ? start * room / needed : start;
    fitted.shown = Font(withOutputFont(fitted.start, outputFont(start, guess, fits), dpi, dc));
    ReleaseDC(edit, dc);
    DefSubclassProc(edit, WM_SETFONT, reinterpret_cast<WPARAM>(fitted.shown.get()), redraw);
}

std::optional<LRESULT> fittedToText(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                    DWORD_PTR data) {
    auto* fitted = reinterpret_cast<FittedFont*>(data);
    switch (message) {
    case WM_SETFONT: {
        // The window's font: each fit starts from it, and from the room its margins leave.
        const auto font = reinterpret_cast<HFONT>(wParam);
        fitted->given = font && GetObjectW(font, sizeof fitted->start, &fitted->start) != 0;
        DefSubclassProc(edit, WM_SETFONT, wParam, FALSE);
        fitted->room = formattingWidth(edit);
        fit(edit, *fitted, windowText(edit), LOWORD(lParam));
        return 0;
    }
    case WM_SETTEXT:
        if (lParam)
            fit(edit, *fitted, reinterpret_cast<const wchar_t*>(lParam), FALSE);
        return std::nullopt; // and on to the control, which shows the text
    case WM_NCDESTROY: delete fitted; return std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

LOGFONTW withOutputFont(LOGFONTW font, OutputFont chosen, int dpi, HDC dc) {
    font = withPointSize(font, chosen.pointSize, dpi);
    if (chosen.stretch != 100) {
        // A font's width is its average character width: the usual one, narrowed.
        const Font usual(font);
        const HGDIOBJ previous = SelectObject(dc, usual.get());
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, previous);
        font.lfWidth = MulDiv(metrics.tmAveCharWidth, chosen.stretch, 100);
    }
    return font;
}

void fitFontToText(HWND edit) {
    auto* fitted = new FittedFont;
    if (!addSubclass<fittedToText>(edit, reinterpret_cast<DWORD_PTR>(fitted)))
        delete fitted;
}

} // namespace tavrin::win32
