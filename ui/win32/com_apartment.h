// COM for the calling thread while the object lives: started if it was not, and ended again
// only by the one that started it.
#pragma once

#include <windows.h>

#include <objbase.h>

namespace tavrin::win32 {

class ComApartment {
public:
    ComApartment() : started(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment() {
        if (started)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool started;
};

} // namespace tavrin::win32
