#include "no_unit_mark.h"

#include "no_unit_warning.h"
#include "subclass.h"
#include "twips.h"
#include "wide_text.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>

namespace tavrin::win32 {
namespace {

int dpiOf(HWND window) { return static_cast<int>(GetDpiForWindow(window)); }

// Adding and removing build the tool here alike, because the tooltip finds a tool by its hwnd and
// uId together. TTF_IDISHWND makes the whole window in uId the tool's area, and TTF_SUBCLASS lets
// the tooltip watch the mouse there without relayed messages.
TOOLINFOW toolFor(HWND field) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(field);
    tool.uId = reinterpret_cast<UINT_PTR>(field);
    return tool;
}

// A grid cell's edge in pixels; cells share their edges, so there are no gaps.
int cellEdge(int cell, int side) { return cell * side / noUnitWarning::grid; }

} // namespace

// The subclass holds this object's address, so it must go if the field outlives the mark. After
// WM_NCDESTROY both handles are null and nothing is left to do.
NoUnitMark::~NoUnitMark() {
    if (field)
        removeSubclass<editMessage>(field);
    if (tooltip)
        DestroyWindow(tooltip);
}

void NoUnitMark::attach(HWND edit) {
    field = edit;
    if (field)
        addSubclass<editMessage>(field, reinterpret_cast<DWORD_PTR>(this));
}

std::optional<LRESULT> NoUnitMark::editMessage(HWND edit, UINT message, WPARAM wParam,
                                               LPARAM lParam, DWORD_PTR data) {
    auto& self = *reinterpret_cast<NoUnitMark*>(data);
    switch (message) {
    case WM_PAINT: {
        // The field paints first; its own drawing would otherwise cover the mark.
        const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
        if (self.visible)
            self.paint();
        return result;
    }
    case WM_SETFONT: {
        // A new font resets the field's margins, so the room for the mark is set again.
        const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
        if (self.visible)
            self.keepTextClear();
        return result;
    }
    case WM_NCDESTROY:
        self.field = nullptr;
        // The tooltip is owned by the main window and destroyed with it.
        self.tooltip = nullptr;
        break;
    }
    return std::nullopt;
}

// The side is capped at the field's height: a mark of 16 pixels in a field 12 high becomes 12,
// with top 0, while in a field 20 high it keeps 16 and starts at 2.
RECT NoUnitMark::place() const {
    RECT client{};
    GetClientRect(field, &client);
    const int dpi = dpiOf(field);
    const int side = std::min<int>(pixelsFromTwips(noUnitWarning::side, dpi), client.bottom);
    const int right = client.right - pixelsFromTwips(noUnitWarning::gap, dpi);
    const int top = (client.bottom - side) / 2;
    return {right - side, top, right, top + side};
}

// Must run while the field has its own margin, since that is what it records for show(false) to
// give back; a second run on the widened margin would record the widened one.
void NoUnitMark::keepTextClear() {
    rightMarginBefore = HIWORD(SendMessageW(field, EM_GETMARGINS, 0, 0));
    // The mark with a gap on each side. A margin already wider than this is kept: room 20 against
    // 24 leaves 24.
    const int room = pixelsFromTwips(noUnitWarning::side + 2 * noUnitWarning::gap, dpiOf(field));
    SendMessageW(field, EM_SETMARGINS, EC_RIGHTMARGIN,
                 MAKELPARAM(0, std::max(room, rightMarginBefore)));
}

// A repeated call with the same value stops here, which also keeps the recorded margin from being
// overwritten.
void NoUnitMark::show(bool shown) {
    if (!field || shown == visible)
        return;
    visible = shown;
    if (visible) {
        keepTextClear();
        showTooltip();
    } else {
        SendMessageW(field, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, rightMarginBefore));
        TOOLINFOW tool = toolFor(field);
        // Only the tool is removed; the tooltip window stays for the next time. It is null if it
        // could not be made.
        if (tooltip)
            SendMessageW(tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    InvalidateRect(field, nullptr, TRUE);
}

// Over the whole field, not only over the small mark.
void NoUnitMark::showTooltip() {
    if (!tooltip) {
        // The tooltip class is registered with the tab classes, not with the standard ones that
        // the program registers at its start.
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES};
        InitCommonControlsEx(&classes);
        tooltip = CreateWindowExW(
            WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, GetAncestor(field, GA_ROOT),
            nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    // Without a tooltip the mark still shows, and the next show tries to make one again.
    if (!tooltip)
        return;
    std::wstring text = wideFromUtf8(noUnitWarning::text);
    TOOLINFOW tool = toolFor(field);
    tool.lpszText = text.data();
    SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// A triangle in the field's text colour with the exclamation mark in its background colour:
// as readable as the text, whatever the desktop's colours.
void NoUnitMark::paint() const {
    namespace mark = noUnitWarning;
    HDC dc = GetDC(field);
    // The parent's answer sets the colours in this DC; they must be asked for before they are
    // read, or the DC's defaults would be used.
    SendMessageW(GetParent(field), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(field));
    const COLORREF ink = GetTextColor(dc), background = GetBkColor(dc);
    const RECT at = place();
    const int side = at.right - at.left;
    POINT corners[std::size(mark::triangle)];
    // Polygon draws its far points too, so the corners span side - 1: with side 16, the grid's far
    // edge falls on pixel 15, the last one inside. FillRect leaves out its right and bottom edges,
    // so the cut-out below uses the full side.
    for (std::size_t i = 0; i < std::size(mark::triangle); ++i)
        corners[i] = {at.left + cellEdge(mark::triangle[i].x, side - 1),
                      at.top + cellEdge(mark::triangle[i].y, side - 1)};
    HBRUSH inkBrush = CreateSolidBrush(ink);
    HPEN inkPen = CreatePen(PS_SOLID, 1, ink);
    const HGDIOBJ brushBefore = SelectObject(dc, inkBrush);
    const HGDIOBJ penBefore = SelectObject(dc, inkPen);
    Polygon(dc, corners, static_cast<int>(std::size(corners)));
    // Pen and brush leave the DC before they are deleted, as GDI objects must not be deleted while
    // selected.
    SelectObject(dc, penBefore);
    SelectObject(dc, brushBefore);
    HBRUSH cutOut = CreateSolidBrush(background);
    for (const mark::GridRect& r : {mark::bar, mark::dot}) {
        const RECT cells{at.left + cellEdge(r.left, side), at.top + cellEdge(r.top, side),
                         at.left + cellEdge(r.left + r.width, side),
                         at.top + cellEdge(r.top + r.height, side)};
        FillRect(dc, &cells, cutOut);
    }
    DeleteObject(cutOut);
    DeleteObject(inkPen);
    DeleteObject(inkBrush);
    ReleaseDC(field, dc);
}

} // namespace tavrin::win32
