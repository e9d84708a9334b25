/*
 * Copies text out of windows and converts UTF-8 text for their controls.
 */
#include "wide_text.h"

namespace tavrin::win32 {

std::wstring windowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    // Drops the terminator's place; a failed read returns 0, leaving the text empty.
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring wideWithCrLf(std::string_view utf8) {
    std::wstring text;
    for (const wchar_t c : wideFromUtf8(utf8)) {
        // "a\nb" grows from three units to four.
        if (c == L'\n')
            text += L'\r';
        text += c;
    }
    return text;
}

} // namespace tavrin::win32
