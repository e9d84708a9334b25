/*
 * Keeps a combo box's selected unit in step with its edit field and completes names as they are
 * typed. The edit field's subclass notes the text's length and selection before a message that may
 * edit it; onEditChange then compares these with the new text to tell typing from deleting. Text
 * set by the class itself is flagged, so that it is not taken for the user's.
 */
#include "unit_list.h"

#include "edit_selection.h"
#include "subclass.h"
#include "unit_names.h"
#include "wide_text.h"

#include <commctrl.h>

namespace tavrin::win32 {
namespace {

// The messages with which the user changes an edit field's text: keys, characters, the
// clipboard, undo.
bool mayEdit(UINT message) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_IME_CHAR:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case EM_REPLACESEL: return true;
    default: return false;
    }
}

} // namespace

HWND editFieldOf(HWND comboBox) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    return GetComboBoxInfo(comboBox, &info) ? info.hwndItem : nullptr;
}

void UnitList::attach(HWND comboBox) {
    combo = comboBox;
    edit = editFieldOf(combo);
    if (edit)
        addSubclass<editMessage>(edit, reinterpret_cast<DWORD_PTR>(this));
}

std::optional<LRESULT> UnitList::editMessage(HWND edit, UINT message, WPARAM, LPARAM,
                                             DWORD_PTR list) {
    if (mayEdit(message)) {
        auto& self = *reinterpret_cast<UnitList*>(list);
        const Selection selection = selectionOf(edit);
        self.lengthBefore = static_cast<std::size_t>(GetWindowTextLengthW(edit));
        self.selectedBefore = selection.end - selection.start;
    }
    // No answer, so the edit field still handles the message, after the figures above were taken.
    return std::nullopt;
}

void UnitList::setListIndex(UnitIndex unit) {
    index = isUnit(unit) ? unit : noUnit;
    SendMessageW(combo, CB_SETCURSEL, WPARAM(index), 0);
}

void UnitList::showText(const wchar_t* text) {
    // Setting the text can bring a change notice back into onEditChange before SetWindowTextW
    // returns; the flag makes it return at once.
    settingText = true;
    SetWindowTextW(edit, text);
    settingText = false;
}

void UnitList::onEditChange() {
    if (settingText || !edit)
        return;
    const std::wstring text = windowText(edit);
    const Selection selection = selectionOf(edit);
    // With "met" typed and "re" selected after it, the length is 5 and 2 are selected, so 3 stay.
    // Typing "r" leaves 4, more than 3, and may complete; Backspace leaves 3 and may not. The
    // caret must also be at the end with nothing selected.
    const bool typedOn = text.size() > lengthBefore - selectedBefore &&
                         selection.start == selection.end && selection.end == text.size();
    const UnitIndex completion = typedOn ? unitCompleting(utf8FromWide(text)) : noUnit;
    if (completion == noUnit) {
        index = unitNamed(utf8FromWide(text));
        return;
    }
    const std::wstring completed = wideFromUtf8(unitTable[completion].listText);
    showText(completed.c_str());
    // Selects from the end of what was typed to the end of the completed text, characters 3 to 5
    // for "met" in "metre".
    SendMessageW(edit, EM_SETSEL, text.size(), static_cast<LPARAM>(completed.size()));
    index = completion;
}

void UnitList::onSelChange() {
    const auto selected = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
    index = selected == CB_ERR ? noUnit : static_cast<UnitIndex>(selected);
}

void UnitList::onKillFocus() {
    // A text that names no unit is left as typed.
    if (!isUnit(index) || !edit)
        return;
    const std::wstring listText = wideFromUtf8(unitTable[index].listText);
    if (windowText(edit) != listText)
        showText(listText.c_str());
}

} // namespace tavrin::win32
