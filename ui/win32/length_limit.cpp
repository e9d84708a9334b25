#include "length_limit.h"

#include "edit_selection.h"
#include "input_limit.h"
#include "subclass.h"
#include "wide_text.h"

#include <algorithm>
#include <cwchar>
#include <optional>
#include <string>

namespace tavrin::win32 {
namespace {

// What the field remembers between two messages.
struct FieldState {
    // A refused high surrogate: the low one in the next WM_CHAR is refused too.
    bool refusedHighSurrogate = false;
};

// Messages that may make the text longer: keys (Shift+Insert pastes), characters, input
// method text, paste, undo, replacing the selection and setting the text.
bool mayLengthen(UINT message) {
    switch (message) {
    case WM_SETTEXT:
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

bool shiftInsert(WPARAM key) {
    return key == VK_INSERT && GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0;
}

constexpr WPARAM ctrlV = 0x16;

bool pastes(UINT message, WPARAM wParam) {
    return message == WM_PASTE || (message == WM_KEYDOWN && shiftInsert(wParam)) ||
           ((message == WM_CHAR || message == WM_IME_CHAR) && wParam == ctrlV);
}

// What a paste would insert (pastedLine). Reads only as far as is needed to know the text is
// too long. None if there is no text or the clipboard cannot be opened.
std::optional<std::wstring> clipboardLine(HWND edit) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(edit))
        return std::nullopt;
    std::optional<std::wstring> line;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
            const std::wstring_view read(
                text, std::min(room, static_cast<std::size_t>(unitsBeyondTheLimit)));
            line = std::wstring(read.substr(0, pastedLine(utf16Of(read)).size()));
            GlobalUnlock(data);
        }
    CloseClipboard();
    return line;
}

// The text the message puts in place of the selection, if known beforehand.
std::optional<std::wstring> textAdded(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN: return std::wstring();
    case WM_CHAR:
    case WM_IME_CHAR:
        if (wParam < L' ') // Backspace, Ctrl+A and the other control characters
            return std::wstring();
        return std::wstring(1, static_cast<wchar_t>(wParam));
    case EM_REPLACESEL: {
        if (!lParam)
            return std::wstring();
        const auto* text = reinterpret_cast<const wchar_t*>(lParam);
        return std::wstring(text, wcsnlen(text, unitsBeyondTheLimit));
    }
    default: return std::nullopt;
    }
}

// The field's text with the selection replaced by the text.
std::wstring textWith(HWND edit, Selection selection, const std::wstring& added) {
    std::wstring text = windowText(edit);
    selection.end = std::min(selection.end, text.size());
    selection.start = std::min(selection.start, selection.end);
    return text.replace(selection.start, selection.end - selection.start, added);
}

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
    // WM_SETTEXT (sent by UI Automation's SetValue) ignores the field's own limit.
    if (message == WM_SETTEXT) {
        const auto* text = reinterpret_cast<const wchar_t*>(lParam);
        if (!text || withinTheLimit(utf16Of({text, wcsnlen(text, unitsBeyondTheLimit)})))
            return std::nullopt;
        tellRefused(edit);
        return FALSE;
    }
    const Selection selection = selectionOf(edit);
    // A paste inserts only the first line, as a replaced selection, undone in one step.
    if (pastes(message, wParam))
        if (const std::optional<std::wstring> line = clipboardLine(edit)) {
            if (!withinTheLimit(utf16Of(textWith(edit, selection, *line))))
                tellRefused(edit);
            else if (!line->empty() || selection.start != selection.end)
                SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line->c_str()));
            return 0;
        }
    if (const std::optional<std::wstring> added = textAdded(message, wParam, lParam))
        if (!added->empty() && !withinTheLimit(utf16Of(textWith(edit, selection, *added)))) {
            state->refusedHighSurrogate = message == WM_CHAR && IS_HIGH_SURROGATE(wParam);
            tellRefused(edit);
            return 0;
        }

    // Edits that cannot be measured first (input method, undo, a clipboard held open) are
    // undone afterwards. The field's own limit keeps such an edit short.
    const std::wstring before = windowText(edit);
    const LRESULT answer = DefSubclassProc(edit, message, wParam, lParam);
    if (!withinTheLimit(utf16Of(windowText(edit)))) {
        SetWindowTextW(edit, before.c_str());
        SendMessageW(edit, EM_SETSEL, selection.start, static_cast<LPARAM>(selection.end));
        tellRefused(edit);
    }
    return answer;
}

} // namespace

void limitLength(HWND edit) {
    SendMessageW(edit, EM_SETLIMITTEXT, unitsBeyondTheLimit, 0);
    auto* state = new FieldState;
    if (!addSubclass<lengthLimit>(edit, reinterpret_cast<DWORD_PTR>(state)))
        delete state;
}

} // namespace tavrin::win32
