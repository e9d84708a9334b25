#include "output_font_fit.h"

#include "control_fonts.h"
#include "output_font.h"
#include "subclass.h"
#include "wide_text.h"

#include <optional>
#include <string_view>

namespace tavrin::win32 {
namespace {

// The font at the size and width chosen; `dc` measures its usual width.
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

// What the subclass keeps of the font the window gave the control, and the font it shows.
struct FittedFont {
    LOGFONTW start{};
    bool given = false;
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
    const int dpi = static_cast<int>(GetDpiForWindow(edit));
    HDC dc = GetDC(edit);
    // Each font tried is the control's while it is measured, as its margins follow the font;
    // the one tried before goes once the control no longer has it.
    Font tried;
    const auto fits = [&](OutputFont chosen) {
        Font font(withOutputFont(fitted.start, chosen, dpi, dc));
        DefSubclassProc(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
        tried = std::move(font);
        return textWidth(dc, tried.get(), text) <= formattingWidth(edit);
    };
    const double start = pointSize(fitted.start, dpi);
    const Font startFont(fitted.start);
    const int needed = textWidth(dc, startFont.get(), text);
    const double guess = needed > 0 ? start * formattingWidth(edit) / needed : start;
    Font chosen(withOutputFont(fitted.start, outputFont(start, guess, fits), dpi, dc));
    ReleaseDC(edit, dc);
    DefSubclassProc(edit, WM_SETFONT, reinterpret_cast<WPARAM>(chosen.get()), redraw);
    fitted.shown = std::move(chosen);
}

std::optional<LRESULT> fittedToText(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                    DWORD_PTR data) {
    auto* fitted = reinterpret_cast<FittedFont*>(data);
    switch (message) {
    case WM_SETFONT: {
        // The window's font: each fit starts from it.
        const auto font = reinterpret_cast<HFONT>(wParam);
        fitted->given = font && GetObjectW(font, sizeof fitted->start, &fitted->start) != 0;
        if (!fitted->given)
            return std::nullopt;
        fit(edit, *fitted, windowText(edit), LOWORD(lParam));
        return 0;
    }
    case WM_SETTEXT:
        if (fitted->given && lParam)
            fit(edit, *fitted, reinterpret_cast<const wchar_t*>(lParam), FALSE);
        return std::nullopt; // and on to the control, which shows the text
    case WM_NCDESTROY: delete fitted; return std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

void fitFontToText(HWND edit) {
    auto* fitted = new FittedFont;
    if (!addSubclass<fittedToText>(edit, reinterpret_cast<DWORD_PTR>(fitted)))
        delete fitted;
}

} // namespace tavrin::win32
