// A dialog template built in memory for DialogBoxIndirectParamW, so the box has a dialog's
// keys and role. Places and sizes are zero; the dialog sets them in pixels at its DPI.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tavrin::win32 {

class DialogTemplate {
public:
    // The atoms of the predefined control classes, as a template names them.
    enum class ControlClass : WORD { Button = 0x0080, Static = 0x0082 };

    DialogTemplate(DWORD style, const std::wstring& caption);

    // One control more, made visible, with the ID and the text.
    void addControl(ControlClass controlClass, int id, DWORD style, const std::wstring& text);

    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words.data()); }

private:
    void addDword(DWORD value);
    void addText(const std::wstring& text);
    void alignToDword();

    // WORDs keep every part WORD-aligned; items are padded to DWORD boundaries. The vector's
    // storage is aligned for any object.
    std::vector<WORD> words;
};

} // namespace tavrin::win32
