// The clipboard filled with a text, as a copy in another program fills it: for the Win32 tests
// and the Win32 paste benchmark, which paste it into the program's boxes.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>

namespace tavrin::win32 {

// False where the clipboard could not be opened or filled.
inline bool copyToClipboard(const std::wstring& text) {
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool placed = false;
    if (memory) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        if (!placed)
            GlobalFree(memory);
    }
    CloseClipboard();
    return placed;
}

} // namespace tavrin::win32
