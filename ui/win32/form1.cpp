#include "form1.h"

#include "clickable_label.h"
#include "control_builder.h"
#include "convert_request.h"
#include "form1_description.h"
#include "message_box.h"
#include "output_box.h"
#include "pixel_layout.h"
#include "resource_ids.h"
#include "uberf.h"
#include "wide_text.h"

namespace tavrin::win32 {
namespace {

constexpr DWORD windowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD windowExStyle = 0;

const wchar_t* iconResource() { return MAKEINTRESOURCEW(TAVRIN_ICON_RESOURCE); }

constexpr const ControlDescription& label1 = tavrin::control(form1::window, "Label1");
constexpr COLORREF label1Colour = label1.background->bgr;
// The label's background is fixed, and so is its text's colour, whatever the desktop's theme.
constexpr COLORREF label1TextColour = shownTextColour(form1::window, label1)->bgr;

} // namespace

Form1::Form1(AboutSettings settings, Launcher& launcher, MessageBoxShower& messageBox)
    : aboutSettings(std::move(settings)), launcher(launcher), messageBox(messageBox) {
    const wchar_t* windowClass = registerWindowClass<Form1>(className, iconResource());
    label1Background = CreateSolidBrush(label1Colour);
    const SIZE start = pixelSize(form1::window.clientSize, USER_DEFAULT_SCREEN_DPI);
    CreateWindowExW(windowExStyle, windowClass, wideFromUtf8(form1::window.caption).c_str(),
                    windowStyle, CW_USEDEFAULT, CW_USEDEFAULT, start.cx, start.cy, nullptr, nullptr,
                    GetModuleHandleW(nullptr), this);
    if (!hwnd)
        return;
    buildControls();
    layOut(static_cast<int>(GetDpiForWindow(hwnd)), nullptr);
    onLoad();
}

Form1::~Form1() {
    onDestroyed = nullptr;
    if (hwnd)
        DestroyWindow(hwnd);
    uberf.reset();
    DeleteObject(label1Background);
    for (HICON icon : {bigIcon, smallIcon})
        if (icon)
            DestroyIcon(icon);
}

void Form1::show(int showCommand) {
    showing = true;
    ShowWindow(hwnd, showCommand);
    UpdateWindow(hwnd);
    // An assistive tool learns of the window from the events of its show and of the focus, and
    // can ask only once this thread takes messages again: the annotations are there by then.
    describeForAssistiveTechnology();
    SetFocus(control(form1::Combo1));
}

UnitIndex Form1::listIndex(int comboId) const {
    return comboId == form1::Combo1 ? combo1.listIndex() : combo2.listIndex();
}

Uberf* Form1::aboutWindow() const { return uberf && uberf->handle() ? uberf.get() : nullptr; }

// Made in tab order, which the dialog manager follows from one WS_TABSTOP control to the next.
void Form1::buildControls() {
    for (const ControlDescription* description : inTabOrder(form1::window))
        createControl(hwnd, *description, aboutSettings);
    combo1.attach(control(form1::Combo1));
    combo2.attach(control(form1::Combo2));
    makeClickable(control(form1::Label1));
    makeReadableWhenDisabled(control(form1::Text2));
}

// What a screen reader says of the boxes and lists; the label is a button to it. Made once.
void Form1::describeForAssistiveTechnology() {
    if (annotations)
        return;
    annotations = std::make_unique<AccessibleAnnotations>();
    for (const ControlDescription& description : form1::window.controls)
        if (!description.accessibleName.empty())
            annotations->setName(control(description.id), wideFromUtf8(description.accessibleName));
    annotations->setRole(control(form1::Label1), ROLE_SYSTEM_PUSHBUTTON);
}

// Size, places and fonts at the DPI; topLeft moves the window there too.
void Form1::layOut(int dpi, const POINT* topLeft) {
    currentDpi = dpi;
    if (topLeft)
        SetWindowPos(hwnd, nullptr, topLeft->x, topLeft->y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    placeClientArea(hwnd, nullptr, pixelSize(form1::window.clientSize, dpi), dpi);

    std::vector<HWND> controls;
    for (const ControlDescription& description : form1::window.controls)
        controls.push_back(control(description.id));
    // The fit needs the controls' widths only (a combo box's edit field is as wide in any font);
    // the combo boxes' heights follow the font, so they are fitted once it is set.
    placeControls(hwnd, form1::window, dpi);
    font = Font(largestFittingFont(messageFont(dpi), controls, dpi));
    for (HWND child : controls)
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    fitComboBoxHeights(hwnd, form1::window, dpi);

    for (HICON icon : {bigIcon, smallIcon})
        if (icon)
            DestroyIcon(icon);
    bigIcon = loadIcon(iconResource(), GetSystemMetricsForDpi(SM_CXICON, static_cast<UINT>(dpi)));
    smallIcon =
        loadIcon(iconResource(), GetSystemMetricsForDpi(SM_CXSMICON, static_cast<UINT>(dpi)));
    SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
    SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
    InvalidateRect(hwnd, nullptr, TRUE);
}

// What the window shows when it opens: one kilometre as one kilometre.
void Form1::onLoad() {
    combo1.setListIndex(unit::Km);
    combo2.setListIndex(unit::Km);
}

LRESULT Form1::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: onCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_CTLCOLORSTATIC:
        return onCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_ACTIVATE:
        // A plain window forgets its focused control when it loses the activation; this one
        // brings it back, as a dialog does.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(hwnd, focus))
                focusBeforeDeactivation = focus;
        }
        break;
    case WM_SETFOCUS: {
        HWND focus = focusBeforeDeactivation && IsWindow(focusBeforeDeactivation)
                         ? focusBeforeDeactivation
                         : control(form1::Combo1);
        SetFocus(focus);
        return 0;
    }
    case WM_GETOBJECT:
        // Asked while it is being shown, the window itself answers with its annotations made.
        if (showing)
            describeForAssistiveTechnology();
        break;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        const POINT topLeft{suggested->left, suggested->top};
        layOut(HIWORD(wParam), &topLeft);
        if (Uberf* about = aboutWindow())
            about->layOut(HIWORD(wParam));
        return 0;
    }
    case WM_DESTROY:
        // Owned windows go with their owner; the annotations are let go before the controls.
        if (annotations)
            annotations->clear();
        break;
    case WM_NCDESTROY:
        if (onDestroyed)
            onDestroyed();
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void Form1::onCommand(int id, int code) {
    switch (id) {
    case form1::Combo1:
    case form1::Combo2: {
        UnitList& list = id == form1::Combo1 ? combo1 : combo2;
        if (code == CBN_EDITCHANGE)
            list.onEditChange();
        else if (code == CBN_SELCHANGE)
            list.onSelChange();
        else if (code == CBN_KILLFOCUS)
            list.onKillFocus();
        break;
    }
    case form1::Label1:
        if (code == STN_CLICKED)
            onLabel1Click();
        break;
    case form1::Command1:
        if (code == BN_CLICKED)
            onCommand1Click();
        break;
    case IDOK: {
        // Enter, as the dialog manager reports it: it presses the focused button, and does
        // nothing elsewhere, since no button is the default one.
        HWND focus = GetFocus();
        if (focus && GetParent(focus) == hwnd && hasWindowClass(focus, L"Button"))
            onCommand(GetDlgCtrlID(focus), BN_CLICKED);
        break;
    }
    }
}

void Form1::onLabel1Click() {
    const ConvertOutcome outcome = convertRequest(utf8FromWide(windowText(control(form1::Text1))),
                                                  combo1.listIndex(), combo2.listIndex());
    switch (outcome.kind) {
    case ConvertOutcome::Kind::Rejected:
        messageBox.show(hwnd, outcome.text, form1::applicationTitle);
        break;
    case ConvertOutcome::Kind::Written: {
        HWND text2 = control(form1::Text2);
        SetWindowTextW(text2, wideFromUtf8(outcome.text).c_str());
        // A text longer than the box shows from its first character.
        SendMessageW(text2, EM_SETSEL, 0, 0);
        SendMessageW(text2, EM_SCROLLCARET, 0, 0);
        break;
    }
    case ConvertOutcome::Kind::Unchanged: break;
    }
}

void Form1::onCommand1Click() {
    if (!aboutWindow())
        uberf = std::make_unique<Uberf>(aboutSettings, launcher, hwnd);
    uberf->show();
}

LRESULT Form1::onCtlColorStatic(HDC dc, HWND child) {
    if (child == control(form1::Label1)) {
        SetTextColor(dc, label1TextColour);
        SetBkColor(dc, label1Colour);
        return reinterpret_cast<LRESULT>(label1Background);
    }
    return DefWindowProcW(hwnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                          reinterpret_cast<LPARAM>(child));
}

} // namespace tavrin::win32
