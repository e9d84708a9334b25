// Fills and reads the Windows clipboard as another program would, for the Win32 tests and the
// Win32 paste benchmark: they paste into the program's boxes and read what the program copied.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>

namespace tavrin::win32 {

// False if the clipboard could not be opened or filled.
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

// The clipboard's Unicode text; empty if it has none or cannot be opened.
inline std::wstring clipboardText() {
    if (!OpenClipboard(nullptr))
        return {};
    std::wstring text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
        if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = locked;
            GlobalUnlock(data);
        }
    CloseClipboard();
    return text;
}

} // namespace tavrin::win32
