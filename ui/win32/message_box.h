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

// Windows' own message box: an OK button and no icon.
class SystemMessageBox final : public MessageBoxShower {
public:
    void show(HWND owner, std::string_view text, std::string_view caption) override;
};

} // namespace tavrin::win32
