#include "clipboard.h"

#include <cstring>

namespace tavrin::win32 {
namespace {

// Another program may hold the clipboard open for a moment, as a clipboard viewer reading it
// does: a few tries, 40 ms in all at the most.
bool openClipboard(HWND owner) {
    for (int tried = 0; tried < 5; ++tried) {
        if (OpenClipboard(owner))
            return true;
        Sleep(10);
    }
    return false;
}

} // namespace

bool putOnClipboard(HWND owner, const std::wstring& text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return false;
    void* locked = GlobalLock(memory);
    if (!locked) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(locked, text.c_str(), bytes);
    GlobalUnlock(memory);
    if (!openClipboard(owner)) {
        GlobalFree(memory);
        return false;
    }
    // Once the clipboard has the memory, it is the system's to free.
    const bool taken = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!taken)
        GlobalFree(memory);
    CloseClipboard();
    return taken;
}

} // namespace tavrin::win32
