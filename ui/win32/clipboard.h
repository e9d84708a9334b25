// The system's clipboard, given a text for other programs to paste.
#pragma once

#include <windows.h>

#include <string>

namespace tavrin::win32 {

// The text on the clipboard as Unicode text, owned by the window; false where the system did
// not take it (another program holding the clipboard open, or no memory for the text).
bool putOnClipboard(HWND owner, const std::wstring& text);

} // namespace tavrin::win32
