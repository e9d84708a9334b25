#include "message_loop.h"

#include "copy_keys.h"
#include "program_windows.h"

namespace tavrin::win32 {

namespace {

// Bit 30 of a key's message: the key was down before, so this is its repeat.
bool isRepeatedEnter(const MSG& message) {
    return message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
           (message.lParam & (LPARAM(1) << 30)) != 0;
}

} // namespace

void dispatch(MSG& message) {
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    const bool ours = root && isProgramWindow(root);
    // A held Enter clicks once; otherwise a refused conversion would reopen its message box
    // each time it closed.
    if (ours && isRepeatedEnter(message))
        return;
    if (ours && isCopyKey(message) && SendMessageW(root, copyKeyPressed, 0, 0))
        return;
    if (ours && IsDialogMessageW(root, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

bool dispatchWaitingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            return false;
        dispatch(message);
    }
    return true;
}

int runMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        dispatch(message);
    return static_cast<int>(message.wParam);
}

} // namespace tavrin::win32
