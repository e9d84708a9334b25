// The windows' texts as Windows gives them, in UTF-16; wideFromUtf8 and utf8FromWide go between
// them and the program's UTF-8.
#pragma once

#include "utf16.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace tavrin::win32 {

// The same code units, for the shared rules that count them: Windows' wchar_t is UTF-16.
inline std::u16string_view utf16Of(std::wstring_view wide) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    return {reinterpret_cast<const char16_t*>(wide.data()), wide.size()};
}

// A window's whole text (a control's, a combo box's edit field's).
std::wstring windowText(HWND window);

// The text in UTF-16 with each line break as CR LF, at which Windows' controls break lines.
std::wstring wideWithCrLf(std::string_view utf8);

} // namespace tavrin::win32
