// The program's message box.
#pragma once

#include "message_box_shower.h"

#include <windows.h>

namespace tavrin::win32 {

// On Windows too it does what MessageBox cannot: it ignores keys already held when it opens.
// It looks like the system's box (text, OK, no icon) and closes on Enter, Escape, Space and
// Alt+F4. It is wide enough for its caption, and gives the focus back when it closes.
class ModalMessageBox final : public MessageBoxShower<HWND> {
public:
    void show(HWND owner, std::string_view caption, std::string_view text) override;
};

} // namespace tavrin::win32
