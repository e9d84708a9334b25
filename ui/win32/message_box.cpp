#include "message_box.h"

#include "wide_text.h"

namespace tavrin::win32 {

void SystemMessageBox::show(HWND owner, std::string_view text, std::string_view caption) {
    MessageBoxW(owner, wideFromUtf8(text).c_str(), wideFromUtf8(caption).c_str(), MB_OK);
}

} // namespace tavrin::win32
