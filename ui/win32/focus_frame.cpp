#include "focus_frame.h"

#include "subclass.h"

#include <optional>

namespace tavrin::win32 {
namespace {

// In the text colour rather than inverted as by DrawFocusRect: inverted pixels vanish on the
// middle tones of the About window's picture.
void frameDotted(HWND label, HDC dc) {
    if (GetFocus() != label)
        return;
    // The window sets the label's text colour in the DC, as for the static control's own paint.
    SendMessageW(GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(label));
    const COLORREF colour = GetTextColor(dc);
    RECT box{};
    GetClientRect(label, &box);
    const int right = box.right - 1, bottom = box.bottom - 1;
    for (int x = box.left; x <= right; x += 2) {
        SetPixelV(dc, x, box.top, colour);
        SetPixelV(dc, x, bottom, colour);
    }
    for (int y = box.top; y <= bottom; y += 2) {
        SetPixelV(dc, box.left, y, colour);
        SetPixelV(dc, right, y, colour);
    }
}

std::optional<LRESULT> focusFrame(HWND label, UINT message, WPARAM wParam, LPARAM lParam,
                                  DWORD_PTR) {
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(label, nullptr, FALSE); break;
    case WM_PAINT: {
        const LRESULT answer = DefSubclassProc(label, message, wParam, lParam);
        if (HDC dc = GetDC(label)) {
            frameDotted(label, dc);
            ReleaseDC(label, dc);
        }
        return answer;
    }
    case WM_PRINTCLIENT: {
        const LRESULT answer = DefSubclassProc(label, message, wParam, lParam);
        frameDotted(label, reinterpret_cast<HDC>(wParam));
        return answer;
    }
    }
    return std::nullopt;
}

} // namespace

void frameWhileFocused(HWND label) { addSubclass<focusFrame>(label); }

} // namespace tavrin::win32
