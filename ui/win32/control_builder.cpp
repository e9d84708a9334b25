#include "control_builder.h"

#include "focus_frame.h"
#include "length_limit.h"
#include "pixel_layout.h"
#include "unit_catalogue.h"
#include "unit_list.h"
#include "wide_text.h"

#include <algorithm>

namespace tavrin::win32 {
namespace {

struct WindowsClass {
    const wchar_t* name;
    DWORD style;
    DWORD exStyle;
};

WindowsClass windowsClassOf(const ControlDescription& control) {
    const DWORD tabStop = takesFocus(control) ? WS_TABSTOP : 0;
    switch (control.kind) {
    case ControlKind::TextBox:
        return {L"EDIT", ES_AUTOHSCROLL | ES_LEFT | tabStop, WS_EX_CLIENTEDGE};
    case ControlKind::ComboBox:
        return {L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | tabStop, 0};
    case ControlKind::Label: {
        // SS_NOTIFY on every label, so the window sees only pointer moves over its background.
        // A centred label is one line, centred both ways. Others wrap only where described:
        // the labels are one line high, so a wrapped line would show half.
        DWORD style = SS_NOTIFY | SS_NOPREFIX | tabStop;
        if (control.centred)
            style |= SS_CENTER | SS_CENTERIMAGE;
        else
            style |= control.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
        if (control.border)
            style |= WS_BORDER;
        return {L"STATIC", style, 0};
    }
    case ControlKind::Button: return {L"BUTTON", BS_PUSHBUTTON | tabStop, 0};
    }
    return {L"STATIC", 0, 0};
}

int closedHeight(HWND combo) {
    RECT closed{};
    GetWindowRect(combo, &closed);
    return closed.bottom - closed.top;
}

// A combo box takes its closed height from its field's height, so that is adjusted until the
// closed height is right (the frame around the field differs by Windows version).
void placeComboBox(HWND combo, RECT place) {
    const int height = place.bottom - place.top;
    // Counted from what was set: CB_GETITEMHEIGHT need not return it.
    int field = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, WPARAM(-1), 0));
    for (int attempt = 0; attempt < 4 && closedHeight(combo) != height; ++attempt) {
        field = std::max(1, field + height - closedHeight(combo));
        SendMessageW(combo, CB_SETITEMHEIGHT, WPARAM(-1), field);
    }
    // A drop-down combo box's window height includes its open list.
    const auto item = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    const int list = static_cast<int>(unitCount) * item + 2 * GetSystemMetrics(SM_CYBORDER) + 2;
    SendMessageW(combo, CB_SETMINVISIBLE, WPARAM(unitCount), 0);
    SetWindowPos(combo, nullptr, place.left, place.top, place.right - place.left, height + list,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

std::wstring controlText(const ControlDescription& control, const AboutSettings& settings) {
    return wideWithCrLf(shownText(control, settings));
}

HWND createControl(HWND window, const ControlDescription& control, const AboutSettings& settings) {
    const WindowsClass windowsClass = windowsClassOf(control);
    DWORD style = WS_CHILD | WS_VISIBLE | windowsClass.style;
    if (!control.enabled)
        style |= WS_DISABLED;
    const std::wstring text =
        control.kind == ControlKind::ComboBox ? std::wstring() : controlText(control, settings);
    HWND created = CreateWindowExW(windowsClass.exStyle, windowsClass.name, text.c_str(), style, 0,
                                   0, 0, 0, window, reinterpret_cast<HMENU>(INT_PTR(control.id)),
                                   GetModuleHandleW(nullptr), nullptr);
    // Edited fields refuse a too long text whole; on its own an edit field would cut a paste
    // at 30,000 characters. The output box gets the largest limit (0) for any result.
    if (control.kind == ControlKind::TextBox) {
        if (control.enabled)
            limitLength(created);
        else
            SendMessageW(created, EM_SETLIMITTEXT, 0, 0);
    }
    if (control.kind == ControlKind::Label && takesFocus(control))
        frameWhileFocused(created);
    if (control.kind == ControlKind::ComboBox) {
        if (HWND field = editFieldOf(created))
            limitLength(field);
        for (const UnitRow& row : unitTable)
            SendMessageW(created, CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(wideFromUtf8(row.listText).c_str()));
    }
    return created;
}

void placeControls(HWND window, const WindowDescription& description, int dpi) {
    for (const ControlDescription& control : description.controls) {
        HWND child = GetDlgItem(window, control.id);
        if (!child)
            continue;
        const RECT place = pixelRect(control.place, dpi);
        SetWindowPos(child, nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void focusFirstControl(HWND window, const WindowDescription& description) {
    const ControlDescription& first = control(description, description.firstFocus);
    HWND focused = GetDlgItem(window, first.id);
    SetFocus(focused);
    if (first.kind == ControlKind::ComboBox)
        SendMessageW(focused, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    else if (first.kind == ControlKind::TextBox)
        SendMessageW(focused, EM_SETSEL, 0, -1);
}

void fitComboBoxHeights(HWND window, const WindowDescription& description, int dpi) {
    for (const ControlDescription& control : description.controls) {
        HWND child = GetDlgItem(window, control.id);
        if (child && control.kind == ControlKind::ComboBox)
            placeComboBox(child, pixelRect(control.place, dpi));
    }
}

} // namespace tavrin::win32
