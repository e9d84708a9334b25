// The main window's message box, as the Win32 front end shows it.
#pragma once

#include "message_box_shower.h"

#include <windows.h>

namespace tavrin::win32 {

// A dialog of the program's own with the look and the keys of the system's message box: the
// text, an OK button and no icon; Enter, Escape, Space and Alt+F4 close it. The system's box
// may size itself for its text alone and cut a longer caption (Wine's does); this one is as
// wide as its caption needs too, at the owner's DPI. It takes only keys pressed while it shows
// (MessageBoxKeys); closed, it gives the focus back to the control that had it.
class ModalMessageBox final : public MessageBoxShower<HWND> {
public:
    void show(HWND owner, std::string_view caption, std::string_view text) override;
};

} // namespace tavrin::win32
