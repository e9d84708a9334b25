/*
 * Chooses a font for each control of a window by measuring the control's text in trial fonts
 * against its present size. WindowFonts::apply first finds one size for the ordinary controls
 * together, then gives the exceptions their own fonts. The measuring goes through textsFit, which
 * selects the trial font into a screen device context and asks the check for the control's window
 * class. The controls must therefore have their final sizes and texts beforehand.
 */
#include "control_fonts.h"

#include "font_size_fit.h"
#include "wide_text.h"
#include "window_procedure.h"

#include <cmath>
#include <string>

namespace tavrin::win32 {
namespace {

// An edit field keeps a little room each side of its text, and one pixel for the cursor.
constexpr int editTextMargins = 2 * 2 + 1;

// DT_CALCRECT only measures. The result can come out wider than the width given, for a single line
// or for a word too long to break, and that is how callers see that a text does not fit.
SIZE textExtent(HDC dc, const std::wstring& text, int width, UINT format) {
    RECT rect{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              format | DT_CALCRECT | DT_NOPREFIX);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

bool labelFits(HWND label, HDC dc) {
    RECT room{};
    GetClientRect(label, &room);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(label, GWL_STYLE));
    const bool oneLine = (style & SS_CENTERIMAGE) != 0;
    // SS_LEFT is zero, so the whole type field is compared; testing for its bits would never find
    // it.
    const bool wraps = (style & SS_TYPEMASK) == SS_LEFT;
    const UINT format = oneLine ? DT_SINGLELINE : DT_EXPANDTABS | (wraps ? DT_WORDBREAK : 0);
    const SIZE needed = textExtent(dc, windowText(label), room.right, format);
    if (oneLine) {
        // One line may have a line box a little taller than a small label, as long as the
        // letters themselves stay inside.
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        // Inside a border, a centred line keeps a pixel of air each side (at 96 dots per inch):
        // touching the border at one side, it would not look centred.
        const bool framed = (style & WS_BORDER) != 0;
        // Two pixels in all at 96 dots per inch; at 144 each side's 1.5 is rounded to 2, which
        // makes four.
        const int air = framed ? 2 * MulDiv(1, static_cast<int>(GetDpiForWindow(label)), 96) : 0;
        return needed.cx + air <= room.right &&
               metrics.tmHeight - metrics.tmInternalLeading - metrics.tmDescent <= room.bottom;
    }
    return needed.cx <= room.right && needed.cy <= room.bottom;
}

bool buttonFits(HWND button, HDC dc) {
    RECT room{};
    GetClientRect(button, &room);
    // Three edge widths are kept free on each side; with an edge of 2 pixels that is 12 in all.
    const int edges = 2 * 3 * GetSystemMetrics(SM_CXEDGE);
    const SIZE needed = textExtent(dc, windowText(button), room.right, DT_SINGLELINE);
    return needed.cx + edges <= room.right && needed.cy <= room.bottom;
}

bool comboBoxFits(HWND combo, HDC dc) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    // A combo box that cannot be asked for its field does not hold the font size down.
    if (!GetComboBoxInfo(combo, &info))
        return true;
    const int room = info.rcItem.right - info.rcItem.left - editTextMargins;
    const auto count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // The message also writes a terminating null, hence one character more; the resize to the
        // count it returns cuts that off again.
        std::wstring entry(
            static_cast<std::size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, WPARAM(i), 0)) + 1,
            L'\0');
        entry.resize(static_cast<std::size_t>(
            SendMessageW(combo, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(entry.data()))));
        if (textExtent(dc, entry, room, DT_SINGLELINE).cx > room)
            return false;
    }
    return true;
}

bool textFits(HWND control, HDC dc) {
    if (hasWindowClass(control, L"Static"))
        return labelFits(control, dc);
    if (hasWindowClass(control, L"Button"))
        return buttonFits(control, dc);
    if (hasWindowClass(control, L"ComboBox"))
        return comboBoxFits(control, dc);
    return true;
}

} // namespace

LOGFONTW messageFont(int dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                    static_cast<UINT>(dpi))) {
        // Without metrics for the wanted DPI, the system's own are taken as they are, not scaled.
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    }
    return metrics.lfMessageFont;
}

LOGFONTW describedFont(const FontDescription& font, int dpi) {
    LOGFONTW description{};
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = font.italic ? TRUE : FALSE;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfQuality = CLEARTYPE_QUALITY;
    const std::wstring family = wideFromUtf8(font.family);
    // copy writes no terminating null. The structure starts zeroed and at most 31 of its 32
    // characters are filled, so the name stays terminated.
    family.copy(description.lfFaceName, LF_FACESIZE - 1);
    return withPointSize(description, font.pointSize, dpi);
}

// A font height is negative when it means the character height, hence the absolute value: -12 at
// 96 dots per inch gives 9 points.
double pointSize(const LOGFONTW& font, int dpi) { return std::abs(font.lfHeight) * 72.0 / dpi; }

LOGFONTW withPointSize(LOGFONTW font, double points, int dpi) {
    // 9 points at 120 dots per inch give -15; the minus sign asks for that character height,
    // without the internal leading.
    font.lfHeight = -static_cast<LONG>(std::lround(points * dpi / 72.0));
    font.lfWidth = 0;
    return font;
}

bool textsFit(const std::vector<HWND>& controls, HFONT font) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    bool fit = true;
    for (HWND control : controls)
        fit = fit && textFits(control, dc);
    // The font belongs to the caller, who may delete it right after this call, so it must not stay
    // selected.
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return fit;
}

LOGFONTW largestFittingFont(LOGFONTW font, const std::vector<HWND>& controls, int dpi) {
    {
        // The font is tried unchanged first, so one that fits is returned with its exact height,
        // not one converted to points and back.
        const Font start(font);
        if (textsFit(controls, start.get()))
            return font;
    }
    const double start = pointSize(font, dpi);
    const double points = largestFittingPointSize(start, start, [&](double size) {
        const Font candidate(withPointSize(font, size, dpi));
        return textsFit(controls, candidate.get());
    });
    return withPointSize(font, points, dpi);
}

void WindowFonts::apply(HWND window, const WindowDescription& description, int dpi) {
    const LOGFONTW systemFont = messageFont(dpi);
    std::vector<HWND> shared;
    // Controls that get a font of their own are left out, so that a long setting, for instance,
    // does not shrink the text of all the others.
    for (const ControlDescription& control : description.controls)
        if (!control.font && !control.fitsAlone && !showsSetting(control))
            shared.push_back(GetDlgItem(window, control.id));
    const LOGFONTW sharedFont = largestFittingFont(systemFont, shared, dpi);

    // The new fonts are gathered beside the old ones, which the controls still use until each has
    // been sent its new one.
    std::vector<Font> made;
    made.emplace_back(sharedFont);
    // Kept as a plain handle: the vector may move its Font objects as it grows, but the handle
    // passes along unchanged.
    const HFONT sharedHandle = made.back().get();
    for (const ControlDescription& control : description.controls) {
        HWND child = GetDlgItem(window, control.id);
        HFONT font = sharedHandle;
        // A described font comes before fitsAlone, and that before a setting. The first is used
        // without a fit test; the second starts from the system's font, the last from the shared
        // one.
        if (control.font || control.fitsAlone || showsSetting(control)) {
            if (control.font)
                made.emplace_back(describedFont(*control.font, dpi));
            else if (control.fitsAlone)
                made.emplace_back(largestFittingFont(systemFont, {child}, dpi));
            else
                made.emplace_back(largestFittingFont(sharedFont, {child}, dpi));
            font = made.back().get();
        }
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    // The fonts the controls had until now are let go once none shows them.
    fonts = std::move(made);
}

} // namespace tavrin::win32
