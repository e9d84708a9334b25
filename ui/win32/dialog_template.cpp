#include "dialog_template.h"

namespace tavrin::win32 {
namespace {

// Where DLGTEMPLATE keeps its count of controls, in WORDs from its start: after its style and
// its extended style.
constexpr std::size_t controlCountAt = 4;

} // namespace

DialogTemplate::DialogTemplate(DWORD style, const std::wstring& caption) {
    addDword(style);
    addDword(0);                          // extended style
    words.push_back(0);                   // controls, counted as they are added
    words.insert(words.end(), 4, WORD{}); // x, y, cx, cy
    words.push_back(0);                   // no menu
    words.push_back(0);                   // the dialog class
    addText(caption);
}

void DialogTemplate::addControl(ControlClass controlClass, int id, DWORD style,
                                const std::wstring& text) {
    alignToDword();
    addDword(WS_CHILD | WS_VISIBLE | style);
    addDword(0);                          // extended style
    words.insert(words.end(), 4, WORD{}); // x, y, cx, cy
    words.push_back(static_cast<WORD>(id));
    words.push_back(0xFFFF); // a predefined class, by its atom
    words.push_back(static_cast<WORD>(controlClass));
    addText(text);
    words.push_back(0); // no creation data
    ++words[controlCountAt];
}

void DialogTemplate::addDword(DWORD value) {
    words.push_back(LOWORD(value));
    words.push_back(HIWORD(value));
}

void DialogTemplate::addText(const std::wstring& text) {
    words.insert(words.end(), text.begin(), text.end());
    words.push_back(0);
}

void DialogTemplate::alignToDword() {
    if (words.size() % 2 != 0)
        words.push_back(0);
}

} // namespace tavrin::win32
