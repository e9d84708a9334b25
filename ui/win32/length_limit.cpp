#include "length_limit.h"

#include "edit_selection.h"
#include "input_limit.h"
#include "subclass.h"
#include "wide_text.h"

#include <algorithm>
#include <cwchar>
#include <optional>

namespace tavrin::win32 {
namespace {

constexpr auto longest = static_cast<std::size_t>(longestInput);

// What the field remembers between two messages.
struct FieldState {
    // A character beyond the supplementary planes' first half was refused: its second half,
    // in the next WM_CHAR, is refused with it.
    bool refusedHighSurrogate = false;
};

// The messages that may make a field's text longer: keys (Shift+Insert pastes), characters,
// an input method's text, the clipboard, undo, and a replaced selection.
bool mayLengthen(UINT message) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_IME_CHAR:
    case WM_IME_COMPOSITION:
    case WM_PASTE:
    case WM_UNDO:
    case EM_UNDO:
    case EM_REPLACESEL: return true;
    default: return false;
    }
}

// The length of the clipboard's text, counted no further than one beyond the limit: that much
// of a text of ten million characters is read, not all of it. None when there is no text or
// the clipboard cannot be opened: the field's own handling decides then.
std::optional<std::size_t> clipboardTextLength(HWND edit) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(edit))
        return std::nullopt;
    std::optional<std::size_t> length;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
            length = wcsnlen(text, std::min(room, longest + 1));
            GlobalUnlock(data);
        }
    CloseClipboard();
    return length;
}

bool shiftInsert(WPARAM key) {
    return key == VK_INSERT && GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0;
}

// How many characters the message adds at most, where that is known before it is handled.
std::optional<std::size_t> charactersAdded(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PASTE: return clipboardTextLength(edit);
    case WM_KEYDOWN:
        return shiftInsert(wParam) ? clipboardTextLength(edit) : std::optional<std::size_t>(0);
    case WM_CHAR:
    case WM_IME_CHAR: {
        constexpr WPARAM ctrlV = 0x16;
        if (wParam == ctrlV)
            return clipboardTextLength(edit);
        if (wParam < L' ') // Backspace, Ctrl+A and the other control characters
            return 0;
        // The first half of a character beyond the first plane needs room for both halves.
        return IS_HIGH_SURROGATE(wParam) ? 2 : 1;
    }
    case EM_REPLACESEL:
        return lParam ? wcsnlen(reinterpret_cast<const wchar_t*>(lParam), longest + 1) : 0;
    default: return std::nullopt;
    }
}

std::size_t lengthOf(HWND edit) { return static_cast<std::size_t>(GetWindowTextLengthW(edit)); }

void tellRefused(HWND edit) {
    PostMessageW(GetAncestor(edit, GA_ROOT), inputRefused, 0, reinterpret_cast<LPARAM>(edit));
}

std::optional<LRESULT> lengthLimit(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                   DWORD_PTR data) {
    auto* state = reinterpret_cast<FieldState*>(data);
    if (message == WM_NCDESTROY) {
        delete state;
        return std::nullopt;
    }
    if (!mayLengthen(message))
        return std::nullopt;

    if (message == WM_CHAR) {
        const bool secondHalfOfRefused = IS_LOW_SURROGATE(wParam) && state->refusedHighSurrogate;
        state->refusedHighSurrogate = false;
        if (secondHalfOfRefused)
            return 0;
    }
    const Selection selection = selectionOf(edit);
    const std::size_t kept = lengthOf(edit) - (selection.end - selection.start);
    const std::optional<std::size_t> added = charactersAdded(edit, message, wParam, lParam);
    if (added && kept + *added > longest) {
        state->refusedHighSurrogate = message == WM_CHAR && IS_HIGH_SURROGATE(wParam);
        tellRefused(edit);
        return 0;
    }

    // What cannot be counted before (an input method's text, undo, a clipboard that another
    // program holds open) is undone after. The field's own limit, one character beyond this
    // one, keeps the work of such an edit short and shows that it was cut.
    const std::wstring before = windowText(edit);
    const LRESULT answer = DefSubclassProc(edit, message, wParam, lParam);
    if (lengthOf(edit) > longest) {
        SetWindowTextW(edit, before.c_str());
        SendMessageW(edit, EM_SETSEL, selection.start, static_cast<LPARAM>(selection.end));
        tellRefused(edit);
    }
    return answer;
}

} // namespace

void limitLength(HWND edit) {
    SendMessageW(edit, EM_SETLIMITTEXT, longest + 1, 0);
    auto* state = new FieldState;
    if (!addSubclass<lengthLimit>(edit, reinterpret_cast<DWORD_PTR>(state)))
        delete state;
}

} // namespace tavrin::win32
