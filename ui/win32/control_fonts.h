// The windows' fonts: the system's message font at the window's DPI, or, where one of the fixed
// controls could not show its text whole in it, the largest size that lets all of them.
#pragma once

#include "form_description.h"

#include <windows.h>

#include <utility>
#include <vector>

namespace tavrin::win32 {

// A font that deletes itself.
class Font {
public:
    Font() = default;
    explicit Font(const LOGFONTW& description) : handle(CreateFontIndirectW(&description)) {}
    Font(Font&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Font& operator=(Font&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Font() {
        if (handle)
            DeleteObject(handle);
    }
    HFONT get() const { return handle; }

private:
    HFONT handle = nullptr;
};

// The message font of Windows' settings, at the DPI.
LOGFONTW messageFont(int dpi);

// A font of the description (family, points, weight, slant) at the DPI.
LOGFONTW describedFont(const FontDescription& font, int dpi);

// The font's size in points at the DPI, and the font at another size in points.
double pointSize(const LOGFONTW& font, int dpi);
LOGFONTW withPointSize(LOGFONTW font, double points, int dpi);

// Whether every one of the controls shows its text whole in the font: a label's lines (broken at
// words where the label breaks them) in its client area, a button's caption inside its
// edges, every unit of a combo box in its edit field. Edit controls have no fixed text.
bool textsFit(const std::vector<HWND>& controls, HFONT font);

// The largest font, from `font` down in half points, in which all of the controls' texts fit;
// the smallest tried when none does.
LOGFONTW largestFittingFont(LOGFONTW font, const std::vector<HWND>& controls, int dpi);

// The fonts of a window's controls, kept while the controls show them. A control with a font in
// its row has that one; one that fits alone (fitsAlone) the largest of the system's message font
// that fits it; the others share the largest of the message font that fits all of them, but a
// setting shrinks its own label only, from the shared font down, where it does not fit in that.
class WindowFonts {
public:
    // Every control of the window placed at the DPI (the fit needs their sizes) given its font.
    void apply(HWND window, const WindowDescription& description, int dpi);

private:
    std::vector<Font> fonts;
};

} // namespace tavrin::win32
