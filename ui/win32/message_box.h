// The program's message box.
#pragma once

#include "message_box_shower.h"

#include <windows.h>

namespace tavrin::win32 {

// A dialog of its own, not MessageBox: on Windows it keeps the shared layout and fits its
// caption, which MessageBox does not promise. It looks like the system's box (text, OK, no
// icon), closes on Enter, Escape, Space and Alt+F4, ignores keys held when it opens
// (MessageBoxKeys), and gives the focus back when it closes.
class ModalMessageBox final : public MessageBoxShower<HWND> {
public:
    void show(HWND owner, std::string_view caption, std::string_view text) override;
};

} // namespace tavrin::win32
