/*
 * Makes a window from a constant description, fills it with controls and answers its messages
 * until it is destroyed. Construction goes from window to controls to layOut, which runs again on
 * WM_DPICHANGED and replaces the brush that fills both the background and the labels. Events go
 * through their handlers to the actions, which call back to colour links, show messages or destroy
 * the window; the object itself outlives that.
 */
#include "uberf.h"

#include "control_builder.h"
#include "pixel_layout.h"
#include "veneer_picture.h"
#include "wide_text.h"
#include "window_frame.h"

namespace tavrin::win32 {

Uberf::Uberf(AboutSettings aboutSettings, Launcher& launcher, MessageBoxShower<HWND>& messageBox,
             AccessibleAnnotations& annotations, HWND owner)
    : settings(std::move(aboutSettings)), annotations(annotations),
      actions(settings, launcher,
              {.showLinkColour =
                   [this](const ControlDescription& link, Colour colour) {
                       controls->get<Label>(link.id).setTextColour(colour);
                   },
               .showMessage =
                   [this, shower = &messageBox](std::string_view caption, std::string_view text) {
                       shower->show(hwnd, caption, text);
                   },
               .close = [this] { DestroyWindow(hwnd); }}) {
    const wchar_t* windowClass = registerWindowClass<Uberf>(className);
    ownPicture = loadVeneerPicture();
    // The window has no DPI of its own yet, so the owner's gives a first size; layOut then uses
    // the window's.
    const int ownerDpi = static_cast<int>(GetDpiForWindow(owner));
    const POINT place = pixelPoint(*uberf::window.place, ownerDpi);
    const SIZE size = pixelSize(uberf::window.clientSize, ownerDpi);
    CreateWindowExW(windowExStyle(uberf::window.frame), windowClass,
                    wideFromUtf8(uberf::window.caption).c_str(), windowStyle(uberf::window.frame),
                    place.x, place.y, size.cx, size.cy, owner, nullptr, GetModuleHandleW(nullptr),
                    this);
    // The member is tested, not CreateWindowExW's result; while it is null there is nothing to put
    // controls in.
    if (!hwnd)
        return;
    buildControls();
    describeForAssistiveTechnology();
    layOut(static_cast<int>(GetDpiForWindow(hwnd)));
}

Uberf::~Uberf() {
    if (hwnd)
        DestroyWindow(hwnd);
    // picture may be the same handle as ownPicture, so it is let go first and ownPicture is
    // deleted once, last.
    releasePicture();
    if (ownPicture)
        DeleteObject(ownPicture);
}

void Uberf::show() {
    ShowWindow(hwnd, SW_SHOW);
    SetForegroundWindow(hwnd);
    focusFirstControl(hwnd, uberf::window);
}

void Uberf::buildControls() {
    // The controls get the brush's address, not its value: it is still null here, and layOut
    // replaces it later.
    controls.emplace(hwnd, uberf::window, settings, &pictureBrush);
    controls->handle(uberf::handlers,
                     [this](const EventHandler<uberf::Action>& handler) { actions.run(handler); });
}

// The window's name (its caption is hidden), the links' role, and what the links and the
// button do.
void Uberf::describeForAssistiveTechnology() {
    annotateWindow(annotations, hwnd, uberf::window);
    controls->annotate(annotations, settings);
}

void Uberf::releasePicture() {
    if (pictureBrush)
        DeleteObject(pictureBrush);
    if (picture && picture != ownPicture)
        DeleteObject(picture);
    pictureBrush = nullptr;
    picture = nullptr;
}

// Place, size, fonts and picture at the DPI; the place is from the screen's top-left corner.
void Uberf::layOut(int dpi) {
    currentDpi = dpi;
    const POINT place = pixelPoint(*uberf::window.place, dpi);
    placeClientArea(hwnd, &place, pixelSize(uberf::window.clientSize, dpi), dpi);
    placeControls(hwnd, uberf::window, dpi);

    fonts.apply(hwnd, uberf::window, dpi);

    releasePicture();
    if (ownPicture) {
        BITMAP own{};
        GetObjectW(ownPicture, sizeof own, &own);
        const SIZE shown = pictureSize({own.bmWidth, own.bmHeight}, dpi);
        // Scaled from ownPicture, not from the last scaled copy, so repeated DPI changes do not
        // add up their losses: a width of 400 stays at 96 DPI and becomes 500 at 120.
        picture = shown.cx == own.bmWidth ? ownPicture : scaledPicture(ownPicture, shown);
        pictureBrush = CreatePatternBrush(picture);
    }
    InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT Uberf::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages sent during CreateWindowExW come before the controls exist.
    if (controls)
        if (const std::optional<LRESULT> answer = controls->reflect(message, wParam, lParam))
            return *answer;
    switch (message) {
    case WM_MOUSEMOVE:
        // Only moves over the background arrive here: labels report their own.
        raiseWindowEvent(
            uberf::window, uberf::handlers, Event::MouseMove,
            [this](const EventHandler<uberf::Action>& handler) { actions.run(handler); });
        return 0;
    // Reports the erasing as done, since onPaint fills the background itself.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: onPaint(); return 0;
    case WM_DPICHANGED: layOut(HIWORD(wParam)); return 0;
    case WM_DESTROY:
        // Annotations go before the controls.
        annotations.forget(hwnd);
        releasePicture();
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Drawn at its own size from the top-left corner, clipped by the window.
void Uberf::onPaint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    // The pattern starts at this origin, not at the rectangle filled, so a repaint from (100, 50)
    // shows the picture from (100, 50).
    SetBrushOrgEx(dc, 0, 0, nullptr);
    FillRect(dc, &ps.rcPaint, pictureBrush ? pictureBrush : GetSysColorBrush(COLOR_BTNFACE));
    EndPaint(hwnd, &ps);
}

} // namespace tavrin::win32
