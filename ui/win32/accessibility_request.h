// The moment assistive technology first turns to a window: its first request for an accessible
// object (WM_GETOBJECT) to the window or to any window in it. What must be in place for the
// answer, but costs the start-up of everyone else, is made then, before the answer is given.
#pragma once

#include <windows.h>

#include <functional>

namespace tavrin::win32 {

class FirstAccessibilityRequest {
public:
    explicit FirstAccessibilityRequest(std::function<void()> onFirstRequest)
        : onFirstRequest(std::move(onFirstRequest)) {}
    FirstAccessibilityRequest(const FirstAccessibilityRequest&) = delete;
    FirstAccessibilityRequest& operator=(const FirstAccessibilityRequest&) = delete;

    // Listens to the window, to its child windows and theirs (a combo box's edit field), and to
    // its combo boxes' drop-down lists, which are not its children; for as long as they exist,
    // which must be no longer than this object does.
    void watch(HWND window);

    // Runs onFirstRequest unless it has run already.
    void answer();

private:
    std::function<void()> onFirstRequest;
    bool asked = false;
};

} // namespace tavrin::win32
