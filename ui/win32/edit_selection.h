// An edit field's selection as EM_GETSEL gives it: where it starts and where it ends, both the
// caret's place when nothing is selected.
#pragma once

#include <windows.h>

#include <cstddef>

namespace tavrin::win32 {

struct Selection {
    std::size_t start, end;
};

inline Selection selectionOf(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

} // namespace tavrin::win32
