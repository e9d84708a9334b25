// The mark at the end of a unit list's edit field while its text names no unit, and the tooltip
// over the field that says why. The field keeps its text clear of the mark.
#pragma once

#include <windows.h>

#include <optional>

namespace tavrin::win32 {

class NoUnitMark {
public:
    NoUnitMark() = default;
    // The edit field's subclass holds the mark's address: it is neither copied nor moved.
    NoUnitMark(const NoUnitMark&) = delete;
    NoUnitMark& operator=(const NoUnitMark&) = delete;
    ~NoUnitMark();

    // The edit field it stands in, once the list is made; hidden until shown.
    void attach(HWND edit);

    void show(bool shown);
    bool shown() const { return visible; }
    // Where it stands in the field's client area, at the field's DPI.
    RECT place() const;

private:
    // The edit field's subclass (subclass.h).
    static std::optional<LRESULT> editMessage(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                              DWORD_PTR mark);
    void keepTextClear();
    void showTooltip();
    void paint() const;

    HWND field = nullptr;
    HWND tooltip = nullptr; // made the first time the mark shows
    bool visible = false;
    int rightMarginBefore = 0; // the field's own, given back when the mark goes
};

} // namespace tavrin::win32
