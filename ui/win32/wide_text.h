// Between the program's UTF-8 texts and the UTF-16 ones that Windows takes and gives.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tavrin::win32 {

std::wstring wideFromUtf8(std::string_view utf8);
std::string utf8FromWide(std::wstring_view wide);

// A window's whole text (a control's, a combo box's edit field's).
std::wstring windowText(HWND window);

} // namespace tavrin::win32
