#include "uberf.h"

#include "about_links.h"
#include "clickable_label.h"
#include "control_builder.h"
#include "launcher.h"
#include "pixel_layout.h"
#include "uberf_description.h"
#include "veneer_picture.h"
#include "wide_text.h"

namespace tavrin::win32 {
namespace {

constexpr DWORD windowStyle = WS_POPUP | WS_CLIPCHILDREN;
// A tool window has no task-bar button.
constexpr DWORD windowExStyle = WS_EX_TOOLWINDOW;

} // namespace

Uberf::Uberf(AboutSettings aboutSettings, Launcher& launcher, HWND owner)
    : settings(std::move(aboutSettings)), launcher(launcher) {
    const wchar_t* windowClass = registerWindowClass<Uberf>(className);
    ownPicture = loadVeneerPicture();
    const int ownerDpi = static_cast<int>(GetDpiForWindow(owner));
    const POINT place = pixelPoint(*uberf::window.place, ownerDpi);
    const SIZE size = pixelSize(uberf::window.clientSize, ownerDpi);
    CreateWindowExW(windowExStyle, windowClass, L"", windowStyle, place.x, place.y, size.cx,
                    size.cy, owner, nullptr, GetModuleHandleW(nullptr), this);
    if (!hwnd)
        return;
    buildControls();
    layOut(static_cast<int>(GetDpiForWindow(hwnd)));
}

Uberf::~Uberf() {
    if (hwnd)
        DestroyWindow(hwnd);
    releasePicture();
    if (ownPicture)
        DeleteObject(ownPicture);
}

void Uberf::show() {
    ShowWindow(hwnd, SW_SHOW);
    SetForegroundWindow(hwnd);
    SetFocus(control(uberf::Command1));
}

void Uberf::buildControls() {
    for (const ControlDescription* description : inTabOrder(uberf::window))
        createControl(hwnd, *description, settings);
    makeClickable(control(uberf::Label5), LabelCursor::Hand);
    makeClickable(control(uberf::Label9), LabelCursor::Hand);
}

void Uberf::releasePicture() {
    if (pictureBrush)
        DeleteObject(pictureBrush);
    if (picture && picture != ownPicture)
        DeleteObject(picture);
    pictureBrush = nullptr;
    picture = nullptr;
}

// Place, size, fonts and picture at the DPI; the place is counted from the screen's corner.
void Uberf::layOut(int dpi) {
    currentDpi = dpi;
    const POINT place = pixelPoint(*uberf::window.place, dpi);
    placeClientArea(hwnd, &place, pixelSize(uberf::window.clientSize, dpi), dpi);
    placeControls(hwnd, uberf::window, dpi);

    // The title has its font from the table; the mark's box is nine pixels square at 96 dots
    // per inch, so it gets a font of its own, small enough to fit; the other texts of the
    // window share the largest of the system's message font that fits all of them. A setting
    // shrinks its own label only, from the shared font down, where it does not fit in that.
    const LOGFONTW systemFont = messageFont(dpi);
    std::vector<HWND> shared;
    std::vector<HWND> settingLabels;
    for (const ControlDescription& description : uberf::window.controls)
        if (!description.font && description.id != uberf::Label3)
            (showsSetting(description) ? settingLabels : shared).push_back(control(description.id));
    const LOGFONTW sharedFont = largestFittingFont(systemFont, shared, dpi);
    font = Font(sharedFont);
    titleFont = Font(describedFont(*tavrin::control(uberf::window, "Label1").font, dpi));
    markFont = Font(largestFittingFont(systemFont, {control(uberf::Label3)}, dpi));
    settingFonts.clear();
    for (HWND child : shared)
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    for (HWND child : settingLabels) {
        settingFonts.emplace_back(largestFittingFont(sharedFont, {child}, dpi));
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(settingFonts.back().get()), FALSE);
    }
    SendMessageW(control(uberf::Label1), WM_SETFONT, reinterpret_cast<WPARAM>(titleFont.get()),
                 FALSE);
    SendMessageW(control(uberf::Label3), WM_SETFONT, reinterpret_cast<WPARAM>(markFont.get()),
                 FALSE);

    releasePicture();
    if (ownPicture) {
        BITMAP own{};
        GetObjectW(ownPicture, sizeof own, &own);
        const SIZE shown = pictureSize({own.bmWidth, own.bmHeight}, dpi);
        picture = shown.cx == own.bmWidth ? ownPicture : scaledPicture(ownPicture, shown);
        pictureBrush = CreatePatternBrush(picture);
    }
    InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT Uberf::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: onCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
    case labelMouseMoved:
        if (wParam == uberf::Label5)
            onLabel5MouseMove();
        else if (wParam == uberf::Label9)
            onLabel9MouseMove();
        return 0;
    case WM_MOUSEMOVE: onMouseMove(); return 0;
    case WM_CTLCOLORSTATIC:
        return onCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: onPaint(); return 0;
    case WM_DPICHANGED: layOut(HIWORD(wParam)); return 0;
    case WM_DESTROY: releasePicture(); break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void Uberf::onCommand(int id, int code) {
    switch (id) {
    case uberf::Label5:
        if (code == STN_CLICKED)
            onLabel5Click();
        break;
    case uberf::Label9:
        if (code == STN_CLICKED)
            onLabel9Click();
        break;
    case uberf::Command1:
        if (code == BN_CLICKED)
            onCommand1Click();
        break;
    case IDOK: // Enter on the focused button, as the dialog manager reports it
        if (GetFocus() == control(uberf::Command1))
            onCommand1Click();
        break;
    }
}

// Only moves over the background arrive here: every label keeps its own.
void Uberf::onMouseMove() { showLinkColours(PointerOver::Background); }

void Uberf::onLabel5MouseMove() { showLinkColours(PointerOver::AuthorLink); }

void Uberf::onLabel9MouseMove() { showLinkColours(PointerOver::HomepageLink); }

void Uberf::showLinkColours(PointerOver where) {
    const LinkColours next = linkColoursAfterMove(colours, where);
    const LinkColours before = colours;
    colours = next;
    if (next.author != before.author)
        InvalidateRect(control(uberf::Label5), nullptr, TRUE);
    if (next.homepage != before.homepage)
        InvalidateRect(control(uberf::Label9), nullptr, TRUE);
}

void Uberf::onLabel5Click() { launcher.start(authorLinkCommand(settings)); }

void Uberf::onLabel9Click() { launcher.start(homepageLinkCommand(settings)); }

void Uberf::onCommand1Click() { DestroyWindow(hwnd); }

COLORREF Uberf::textColour(int id) const {
    if (id == uberf::Label5)
        return colours.author.bgr;
    if (id == uberf::Label9)
        return colours.homepage.bgr;
    // Without its picture the window shows the desktop's colour behind the labels, and their
    // texts take the desktop's colour too.
    if (!pictureBrush)
        return GetSysColor(COLOR_WINDOWTEXT);
    return textColourOf(uberf::window, id);
}

// Labels are transparent: they fill their background with the part of the picture behind them.
LRESULT Uberf::onCtlColorStatic(HDC dc, HWND child) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, textColour(GetDlgCtrlID(child)));
    if (!pictureBrush)
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    RECT place{};
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&place), 2);
    SetBrushOrgEx(dc, -place.left, -place.top, nullptr);
    return reinterpret_cast<LRESULT>(pictureBrush);
}

// Drawn at its own size from the corner; the window cuts off what is larger than itself.
void Uberf::onPaint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    FillRect(dc, &ps.rcPaint, pictureBrush ? pictureBrush : GetSysColorBrush(COLOR_BTNFACE));
    EndPaint(hwnd, &ps);
}

} // namespace tavrin::win32
