// The windows' texts as Windows gives them, in UTF-16; wideFromUtf8 and utf8FromWide go between
// them and the program's UTF-8.
#pragma once

#include "utf16.h"

#include <windows.h>

#include <string>

namespace tavrin::win32 {

// A window's whole text (a control's, a combo box's edit field's).
std::wstring windowText(HWND window);

// The text in UTF-16 with each line break as CR LF, at which Windows' controls break lines.
std::wstring wideWithCrLf(std::string_view utf8);

} // namespace tavrin::win32
