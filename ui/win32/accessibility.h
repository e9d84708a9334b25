// Names and roles for assistive technology, given to standard controls through Windows'
// annotation service (Dynamic Annotation), which answers for them in their place.
#pragma once

#include "com_apartment.h"

#include <windows.h>

#include <oleacc.h>

#include <string>
#include <vector>

namespace tavrin::win32 {

class AccessibleAnnotations {
public:
    AccessibleAnnotations();
    ~AccessibleAnnotations();
    AccessibleAnnotations(const AccessibleAnnotations&) = delete;
    AccessibleAnnotations& operator=(const AccessibleAnnotations&) = delete;

    // False where the service is not there: the controls then keep their own names and roles.
    bool available() const { return services != nullptr; }

    void setName(HWND control, const std::wstring& name);
    void setRole(HWND control, long role);

    // Forgets every annotation made; due before the controls are destroyed.
    void clear();

private:
    ComApartment apartment; // first made, last gone: the service lives inside it
    IAccPropServices* services = nullptr;
    std::vector<HWND> annotated;
};

} // namespace tavrin::win32
