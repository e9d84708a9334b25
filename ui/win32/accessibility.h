// Names, roles, descriptions and values for assistive technology, where stock controls have
// none. An interface, so that tests can read the annotations.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string_view>

namespace tavrin::win32 {

class AccessibleAnnotations {
public:
    virtual ~AccessibleAnnotations() = default;

    // The texts are UTF-8; a role is one of Active Accessibility's (ROLE_SYSTEM_...).
    virtual void setName(HWND control, std::string_view name) = 0;
    virtual void setRole(HWND control, long role) = 0;
    virtual void setDescription(HWND control, std::string_view description) = 0;
    // What the control shows as its value; set anew as it changes.
    virtual void setValue(HWND control, std::string_view value) = 0;
    // The control a polite live region (UI Automation's LiveSetting): what it shows is told
    // once the user pauses, though the focus is elsewhere. The control tells each change with
    // EVENT_OBJECT_LIVEREGIONCHANGED.
    virtual void makeLiveRegion(HWND control) = 0;

    // Forgets the annotations of the window and of its controls; due before they are
    // destroyed.
    virtual void forget(HWND window) = 0;
};

} // namespace tavrin::win32
