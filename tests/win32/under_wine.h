// Whether the tests run under Wine, for the few checks that allow what Wine alone does.
#pragma once

#include <windows.h>

namespace tavrin::win32 {

// Wine's ntdll exports wine_get_version; Windows' does not.
inline bool underWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

} // namespace tavrin::win32
