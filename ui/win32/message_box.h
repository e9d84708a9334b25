// The main window's message box, behind an interface so that tests can see what it would show.
#pragma once

#include <windows.h>

#include <string_view>

namespace tavrin::win32 {

class MessageBoxShower {
public:
    virtual ~MessageBoxShower() = default;
    // Modal to the owner until the user answers; the texts are UTF-8.
    virtual void show(HWND owner, std::string_view text, std::string_view caption) = 0;
};

// A dialog of the program's own with the look and the keys of the system's message box: the
// text, an OK button and no icon; Enter, Escape, Space and Alt+F4 close it. The system's box
// may size itself for its text alone and cut a longer caption (Wine's does); this one is as
// wide as its caption needs too, at the owner's DPI.
class ModalMessageBox final : public MessageBoxShower {
public:
    void show(HWND owner, std::string_view text, std::string_view caption) override;
};

} // namespace tavrin::win32
