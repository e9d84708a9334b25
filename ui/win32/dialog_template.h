// A dialog written in memory, as a resource script's DIALOG would be, for DialogBoxIndirectParamW:
// the dialog manager then gives it the keys and the role of a dialog. Places and sizes are left
// at zero; the dialog's procedure sets them in pixels once it knows its DPI.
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

    // WORDs, so that every part lands on the WORD boundary it needs; the DWORD boundaries that
    // the items need are padded to. The vector's own storage is aligned for any object.
    std::vector<WORD> words;
};

} // namespace tavrin::win32
