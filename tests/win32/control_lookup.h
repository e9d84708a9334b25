// How the Win32 tests find a window's control by its ID, as the windows' records do: a test that
// asks for a control the window does not have stops there, naming the window and the control,
// rather than sending its messages to no window.
#pragma once

#include "form_description.h"

#include <windows.h>

#include <string>

namespace tavrin::win32 {

inline HWND controlOf(HWND window, const WindowDescription& description, int id) {
    if (HWND found = GetDlgItem(window, id))
        return found;
    for (const ControlDescription& c : description.controls)
        if (c.id == id)
            throwNoSuchControl(description.name, std::string(c.name) + " on the screen");
    throwNoSuchControl(description.name, "with ID " + std::to_string(id));
}

} // namespace tavrin::win32
