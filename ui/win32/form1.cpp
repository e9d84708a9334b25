#include "form1.h"

#include "clipboard.h"
#include "context_menu.h"
#include "control_builder.h"
#include "copy_keys.h"
#include "edit_selection.h"
#include "input_limit.h"
#include "length_limit.h"
#include "message_box.h"
#include "pixel_layout.h"
#include "resource_ids.h"
#include "uberf.h"
#include "wide_text.h"
#include "window_frame.h"

namespace tavrin::win32 {
namespace {

const wchar_t* iconResource() { return MAKEINTRESOURCEW(TAVRIN_ICON_RESOURCE); }

constexpr int firstFocus = tavrin::control(form1::window, form1::window.firstFocus).id;

} // namespace

Form1::Form1(AboutSettings settings, Launcher& launcher, MessageBoxShower<HWND>& messageBox,
             AccessibleAnnotations& annotations)
    : aboutSettings(std::move(settings)), launcher(launcher), messageBox(messageBox),
      annotations(annotations) {
    const wchar_t* windowClass = registerWindowClass<Form1>(className, iconResource());
    const SIZE start = pixelSize(form1::window.clientSize, USER_DEFAULT_SCREEN_DPI);
    CreateWindowExW(windowExStyle(form1::window.frame), windowClass,
                    wideFromUtf8(form1::window.caption).c_str(), windowStyle(form1::window.frame),
                    CW_USEDEFAULT, CW_USEDEFAULT, start.cx, start.cy, nullptr, nullptr,
                    GetModuleHandleW(nullptr), this);
    if (!hwnd)
        return;
    buildControls();
    layOut(static_cast<int>(GetDpiForWindow(hwnd)), nullptr);
    raiseWindowEvent(form1::window, form1::handlers, Event::Load,
                     [this](const EventHandler<form1::Action>& handler) { run(handler.action); });
}

Form1::~Form1() {
    onDestroyed = nullptr;
    if (hwnd)
        DestroyWindow(hwnd);
    uberf.reset();
    for (HICON icon : {bigIcon, smallIcon})
        if (icon)
            DestroyIcon(icon);
}

void Form1::show(int showCommand) {
    if (!hwnd)
        return;
    showing = true;
    ShowWindow(hwnd, showCommand);
    UpdateWindow(hwnd);
    // Screen readers can ask about the window only once this thread handles messages again;
    // by then the annotations exist.
    describeForAssistiveTechnology();
    focusFirstControl(hwnd, form1::window);
}

UnitIndex Form1::listIndex(int comboId) const {
    return controls->get<UnitListBox>(comboId).list().listIndex();
}

bool Form1::showsNoUnitMark(int comboId) const {
    return controls->get<UnitListBox>(comboId).noUnitMark().shown();
}

Uberf* Form1::aboutWindow() const { return uberf && uberf->handle() ? uberf.get() : nullptr; }

void Form1::buildControls() {
    controls.emplace(hwnd, form1::window, aboutSettings);
    const auto id = [](std::string_view name) { return tavrin::control(form1::window, name).id; };
    toolkit = {
        .text = [this,
                 id](std::string_view box) { return utf8FromWide(windowText(control(id(box)))); },
        .showOutput =
            [this, id](std::string_view box, std::string_view text) {
                HWND shown = control(id(box));
                SetWindowTextW(shown, wideFromUtf8(text).c_str());
                SendMessageW(shown, EM_SETSEL, 0, 0);
                SendMessageW(shown, EM_SCROLLCARET, 0, 0);
            },
        .listIndex = [this, id](std::string_view list) { return listIndex(id(list)); },
        .setListIndex =
            [this, id](std::string_view list, UnitIndex unit) {
                controls->get<UnitListBox>(id(list)).setListIndex(unit);
            },
        .showMessage = [this](std::string_view caption,
                              std::string_view text) { messageBox.show(hwnd, caption, text); },
        .showAboutWindow = [this] { showAboutWindow(); },
        .copyToClipboard =
            [this](std::string_view text) { return putOnClipboard(hwnd, wideFromUtf8(text)); },
    };
    controls->handle(form1::handlers,
                     [this](const EventHandler<form1::Action>& handler) { run(handler.action); });
}

// Names for the boxes and lists; the convert label is a button to screen readers. Made once.
void Form1::describeForAssistiveTechnology() {
    if (described)
        return;
    described = true;
    annotateWindow(annotations, hwnd, form1::window);
    controls->annotate(annotations, aboutSettings);
}

// Size, places and fonts at the DPI; topLeft moves the window there too.
void Form1::layOut(int dpi, const POINT* topLeft) {
    currentDpi = dpi;
    if (topLeft)
        SetWindowPos(hwnd, nullptr, topLeft->x, topLeft->y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    placeClientArea(hwnd, nullptr, pixelSize(form1::window.clientSize, dpi), dpi);

    // Fonts are fitted to the controls' widths, which no font changes; the combo boxes'
    // heights depend on the font, so they are fitted after it is set.
    placeControls(hwnd, form1::window, dpi);
    fonts.apply(hwnd, form1::window, dpi);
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

void Form1::run(form1::Action action) { runMainWindowAction(action, toolkit); }

LRESULT Form1::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (controls)
        if (const std::optional<LRESULT> answer = controls->reflect(message, wParam, lParam))
            return *answer;
    switch (message) {
    case WM_ACTIVATE:
        // Like a dialog, the window gives the focus back to the same control on activation.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(hwnd, focus))
                focusBeforeDeactivation = focus;
        }
        break;
    case WM_SETFOCUS: {
        HWND focus = focusBeforeDeactivation && IsWindow(focusBeforeDeactivation)
                         ? focusBeforeDeactivation
                         : control(firstFocus);
        SetFocus(focus);
        return 0;
    }
    case inputRefused: onInputRefused(); return 0;
    case copyKeyPressed: return takeCopyKey() ? TRUE : FALSE;
    case WM_CONTEXTMENU: {
        const auto run = [this](const MenuEntry<form1::Action>& entry) { this->run(entry.action); };
        const auto available = [this](const MenuEntry<form1::Action>& entry) {
            return mainWindowActionAvailable(entry.action, toolkit);
        };
        if (openContextMenu(hwnd, form1::window, lParam, form1::menuEntries, run, available))
            return 0;
        break;
    }
    case WM_GETOBJECT:
        // If asked during its first show, the window makes its annotations first.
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
        // Owned windows close with their owner; annotations go before the controls.
        annotations.forget(hwnd);
        break;
    case WM_NCDESTROY:
        if (onDestroyed)
            onDestroyed();
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// One message box for all refusals queued before it shows (a held key sends many).
void Form1::onInputRefused() {
    MSG more;
    while (PeekMessageW(&more, hwnd, inputRefused, inputRefused, PM_REMOVE)) {
    }
    messageBox.show(hwnd, form1::applicationTitle, inputTooLongMessage());
}

bool Form1::takeCopyKey() {
    const auto* handler = handlerOf(form1::handlers, form1::window.name, Event::CopyKey);
    if (!handler)
        return false;
    HWND focus = GetFocus();
    if (focus && hasWindowClass(focus, L"Edit")) {
        const Selection selected = selectionOf(focus);
        if (selected.start != selected.end)
            return false;
    }
    run(handler->action);
    return true;
}

void Form1::showAboutWindow() {
    if (!aboutWindow())
        uberf = std::make_unique<Uberf>(aboutSettings, launcher, messageBox, annotations, hwnd);
    uberf->show();
}

} // namespace tavrin::win32
