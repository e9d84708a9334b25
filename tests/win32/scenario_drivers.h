// The shared scenarios' drivers for the Win32 windows: they type, pick, click and read with the
// window messages that the keyboard, the mouse and the controls themselves send.
#pragma once

#include "copy_scenarios.h"
#include "form1_description.h"
#include "form1_scenario_runs.h"
#include "input_limit_scenarios.h"
#include "shown_messages.h"
#include "uberf.h"
#include "uberf_description.h"
#include "uberf_scenario_runs.h"
#include "unopened_link_scenarios.h"
#include "window_test_support.h"

#include <cmath>

// A scenario's run in a test: it fails with every difference the run found.
#define EXPECT_SCENARIO(run)                                                                       \
    do {                                                                                           \
        const ::tavrin::scenarios::Mismatches found = (run);                                       \
        EXPECT_TRUE(found.none()) << found.report();                                               \
    } while (false)

namespace tavrin::win32 {

// Turns a rectangle's edges into a place and a size: left 10, top 20, right 210, bottom 44 become
// 10, 20, 200, 24.
inline scenarios::PixelRect pixelRectOf(RECT r) {
    return {int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top)};
}

// Drives one Form1 by the names of its controls. It keeps no window handles but looks each control
// up anew at every call. It only refers to the form, the message boxes and the annotations, so all
// three must outlive it.
class Win32Form1Driver {
public:
    Win32Form1Driver(Form1& form, const RecordingMessageBox<HWND>& boxes,
                     const RecordingAnnotations& annotations)
        : form(form), boxes(boxes), annotations(annotations) {}

    HWND window(std::string_view name) const {
        // The window's own name gives the form's handle and skips the lookup among the controls,
        // so text() and place() can be asked of the window too.
        if (name == form1::window.name)
            return form.handle();
        return controlOf(form.handle(), form1::window, tavrin::control(form1::window, name).id);
    }
    static bool isList(std::string_view name) {
        return tavrin::control(form1::window, name).kind == ControlKind::ComboBox;
    }
    // Where the keys go: a list's edit field, or the control itself.
    HWND field(std::string_view name) const {
        // A combo box's edit field is a window of its own. Focus, key and selection messages must
        // reach that one, while the CB_ messages and the annotations belong to the combo box that
        // window() gives.
        return isList(name) ? editOf(window(name)) : window(name);
    }

    std::string text(std::string_view name) const { return utf8FromWide(textOf(window(name))); }
    void typeInto(std::string_view name, std::string_view text) {
        win32::typeInto(field(name), wideFromUtf8(text));
    }
    // The text is replaced whole, with no key message passing through the field, unlike typeOn and
    // typeAtEnd.
    void setText(std::string_view name, std::string_view text) {
        SetWindowTextW(window(name), wideFromUtf8(text).c_str());
    }
    // The qualifier is needed: within the class the member hides the free function of the same
    // name.
    void pick(std::string_view name, UnitIndex unit) { win32::pick(window(name), unit); }
    void clickConvert() { click(window("Label1")); }
    void rightClick(std::string_view name) {
        HWND control = window(name);
        SendMessageW(control, WM_RBUTTONDOWN, MK_RBUTTON, centreOf(control));
        SendMessageW(control, WM_RBUTTONUP, 0, centreOf(control));
        pump();
    }
    // Both messages go to the control, as they do while it holds the mouse capture. The release
    // lies 5 pixels left of and above its client area; MAKELPARAM keeps -5 as a 16-bit word, which
    // the receiver has to read as signed.
    void releaseOutside(std::string_view name) {
        HWND control = window(name);
        mouseDown(control, centreOf(control));
        mouseUp(control, MAKELPARAM(-5, -5));
        pump();
    }
    void pressEnter(std::string_view name) {
        // pressKey names no window, so the focus decides who gets the key.
        SetFocus(field(name));
        pressKey(VK_RETURN);
    }
    void pressEscape(std::string_view name) {
        SetFocus(field(name));
        pressKey(VK_ESCAPE);
    }
    bool warnsOfNoUnit(std::string_view name) const {
        return form.showsNoUnitMark(tavrin::control(form1::window, name).id);
    }
    // As the window annotated the list.
    std::string accessibleName(std::string_view name) const { return annotation(name).name; }
    std::string accessibleValue(std::string_view name) const { return annotation(name).value; }
    std::string accessibleDescription(std::string_view name) const {
        return annotation(name).description;
    }
    // Neither focus nor selection is touched: the text goes in where the caret stands and replaces
    // what is selected. Each UTF-16 unit is one WM_CHAR, so a character outside the basic plane
    // arrives as two messages.
    void typeOn(std::string_view name, std::string_view text) {
        for (const wchar_t c : wideFromUtf8(text))
            SendMessageW(field(name), WM_CHAR, c, 1);
        pump();
    }
    // The key's messages sent to the field itself, as its window procedure gets them.
    void pressInList(std::string_view name, scenarios::form1::Edit edit) {
        using scenarios::form1::Edit;
        // Whatever is not named here becomes VK_LEFT, so a new Edit value needs a branch of its
        // own.
        const UINT key = edit == Edit::Backspace ? VK_BACK
                         : edit == Edit::Delete  ? VK_DELETE
                         : edit == Edit::End     ? VK_END
                         : edit == Edit::Home    ? VK_HOME
                                                 : VK_LEFT;
        HWND target = field(name);
        SendMessageW(target, WM_KEYDOWN, key, 1);
        // An edit control deletes backwards on the character, not on the key press. Messages sent
        // directly pass no TranslateMessage that would make the character, so it is sent by hand;
        // the other four keys act on WM_KEYDOWN alone.
        if (key == VK_BACK)
            SendMessageW(target, WM_CHAR, VK_BACK, 1);
        // The two top bits mark a release of a key that was down; the low word is the repeat
        // count, 1.
        SendMessageW(target, WM_KEYUP, key, 0xC0000001);
        pump();
    }
    // The clipboard filled as a copy in another program fills it, and Ctrl+V as the field
    // gets it from the keyboard; then what it posted.
    void paste(std::string_view name, std::string_view text, scenarios::form1::PasteOver over) {
        HWND target = field(name);
        // Without the return, the field would be given whatever the clipboard held before.
        if (!copyToClipboard(wideFromUtf8(text))) {
            ADD_FAILURE() << "the clipboard cannot be filled";
            return;
        }
        SetFocus(target);
        // With "12" in the field and "3" on the clipboard, the first case asks for "3" and the
        // second for "123".
        if (over == scenarios::form1::PasteOver::AllOfTheText)
            SendMessageW(target, EM_SETSEL, 0, -1);
        else
            caretToEnd(target);
        // An edit control gets Ctrl+V as the control character of V, the 22nd letter, and pastes
        // on it; no Ctrl key has to be down.
        constexpr WPARAM ctrlV = 0x16;
        SendMessageW(target, WM_CHAR, ctrlV, 1);
        pump();
    }
    // Unlike typeOn, this first takes the focus and puts the caret behind the last character,
    // which also drops any selection, so the text is added and replaces nothing.
    void typeAtEnd(std::string_view name, std::string_view text) {
        HWND target = field(name);
        SetFocus(target);
        caretToEnd(target);
        for (const wchar_t c : wideFromUtf8(text))
            SendMessageW(target, WM_CHAR, c, 1);
        pump();
    }
    void setClipboard(std::string_view text) {
        if (!copyToClipboard(wideFromUtf8(text)))
            ADD_FAILURE() << "the clipboard cannot be filled";
    }
    std::string clipboard() const { return utf8FromWide(clipboardText()); }
    void pressCopyKeys(std::string_view name, bool selectAll) {
        HWND target = field(name);
        SetFocus(target);
        // EM_SETSEL is a message of edit controls. A control of another class gets the focus and
        // the keys only, and selectAll makes no difference there.
        if (hasWindowClass(target, L"Edit")) {
            if (selectAll)
                SendMessageW(target, EM_SETSEL, 0, -1);
            else
                caretToEnd(target);
        }
        win32::pressCopyKeys();
    }
    // A right click as the system routes it: to the control, or to its window where the control
    // is disabled, whose default procedure then asks for the menu. In the menu the keys a user
    // presses: Down to the entry and Return, or Escape.
    std::vector<scenarios::form1::ShownMenuEntry> menuOf(std::string_view name,
                                                         std::optional<std::string_view> choose) {
        HWND control = window(name);
        HWND clicked = IsWindowEnabled(control) ? control : form.handle();
        RECT place{};
        GetClientRect(control, &place);
        POINT at{place.right / 2, place.bottom / 2};
        // The point must be in the coordinates of the window that gets the click. For a borderless
        // 200 by 24 control at 10, 40 in the form, the centre 100, 12 becomes 110, 52 when the
        // form is clicked; when the control itself is, it stays as it is.
        MapWindowPoints(control, clicked, &at, 1);
        std::vector<scenarios::form1::ShownMenuEntry> shown;
        const auto rightClick = [&] {
            SendMessageW(clicked, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
            SendMessageW(clicked, WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        };
        // The call that sends the button's release does not return before the menu closes, so the
        // entries are read and the closing keys posted from the second function, while the first
        // still waits.
        whileMenuIsOpen(rightClick, [&](HWND menuWindow) {
            auto* menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
            std::optional<int> chosen;
            for (int i = 0; i < GetMenuItemCount(menu); ++i) {
                wchar_t text[128] = {};
                GetMenuStringW(menu, UINT(i), text, 128, MF_BYPOSITION);
                const UINT state = GetMenuState(menu, UINT(i), MF_BYPOSITION);
                shown.push_back({utf8FromWide(text), !(state & (MF_GRAYED | MF_DISABLED))});
                // If several entries have the same text, the last one is chosen.
                if (choose && shown.back().text == *choose)
                    chosen = i;
            }
            // The first Down goes from no entry to entry 0, so entry 2 takes three presses. This
            // counts on a menu without separators, which Down passes over. The keys are posted
            // because the menu's own loop takes them from the queue.
            for (int down = 0; chosen && down <= *chosen; ++down)
                PostMessageW(menuWindow, WM_KEYDOWN, VK_DOWN, 0);
            // Escape also ends a menu that lacks the wanted entry; without a closing key the right
            // click would never return.
            PostMessageW(menuWindow, WM_KEYDOWN, chosen ? VK_RETURN : VK_ESCAPE, 0);
        });
        return shown;
    }
    void focus(std::string_view name) { SetFocus(field(name)); }
    std::string focused() const {
        const HWND focus = GetFocus();
        // Compared with field(), not window(): when a list is in use, the focus is in its edit
        // field. Focus in another window gives "nothing".
        for (const ControlDescription& c : form1::window.controls)
            if (focus == field(c.name))
                return std::string(c.name);
        return "nothing";
    }
    void pressTab(bool backwards) { pressKey(VK_TAB, backwards); }
    // The address serves as the window's identity, so a caller can tell whether two clicks gave
    // the same window. It is null when there is no about window or it is hidden.
    const void* openAbout() {
        SendMessageW(window("Command1"), BM_CLICK, 0, 0);
        pump();
        const Uberf* about = form.aboutWindow();
        return about && IsWindowVisible(about->handle()) ? about : nullptr;
    }
    int aboutWindows() const {
        int count = 0;
        // Visits the thread's top-level windows, hidden ones included. The callback can capture
        // nothing, so the counter's address travels in the LPARAM.
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM found) {
                wchar_t name[32] = {};
                GetClassNameW(window, name, 32);
                if (wcscmp(name, Uberf::className) == 0)
                    ++*reinterpret_cast<int*>(found);
                // FALSE would end the enumeration at this window.
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&count));
        return count;
    }
    bool isEnabled(std::string_view name) const { return IsWindowEnabled(window(name)); }
    // As the window answers WM_CTLCOLORSTATIC for the label: a background of its own, or none.
    std::optional<Colour> background(std::string_view name) const {
        HWND label = window(name);
        HDC dc = GetDC(label);
        // The window answers by setting the label's device context, so mode and colour must be
        // read before it is released. A context starts out opaque, so "none" means the window made
        // it transparent. The brush it returns is not looked at.
        SendMessageW(form.handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(label));
        const bool opaque = GetBkMode(dc) == OPAQUE;
        const COLORREF colour = GetBkColor(dc);
        ReleaseDC(label, dc);
        return opaque ? std::optional(Colour{colour}) : std::nullopt;
    }
    std::string selectedText(std::string_view name) const {
        const auto [start, end] = selection(name);
        // The offsets count UTF-16 units, so the text is cut before it becomes UTF-8. In "Öl 5"
        // the 5 is at offset 3, but at byte 4 in UTF-8.
        return utf8FromWide(textOf(field(name)).substr(start, end - start));
    }
    std::string textBeforeCaret(std::string_view name) const {
        // The selection's end stands for the caret, which is exact when nothing is selected.
        return utf8FromWide(textOf(field(name)).substr(0, selection(name).second));
    }
    UnitIndex listIndex(std::string_view name) const {
        return form.listIndex(tavrin::control(form1::window, name).id);
    }
    int entryCount(std::string_view name) const {
        return int(SendMessageW(window(name), CB_GETCOUNT, 0, 0));
    }
    std::string entry(std::string_view name, int index) const {
        // CB_GETLBTEXT is told no buffer size, so an entry may have at most 63 characters. An
        // index outside the list copies nothing, and the answer is empty.
        wchar_t text[64] = {};
        SendMessageW(window(name), CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text));
        return utf8FromWide(text);
    }

    std::vector<scenarios::form1::ShownMessage> messages() const {
        return shownMessages(boxes, form.handle());
    }

    scenarios::PixelRect place(std::string_view name) const {
        return pixelRectOf(placeInParent(window(name)));
    }
    scenarios::PixelRect clientSize() const {
        RECT client{};
        // A client rectangle starts at 0, 0, so only width and height tell anything here.
        GetClientRect(form.handle(), &client);
        return pixelRectOf(client);
    }
    int dpi() const { return form.dpi(); }
    int layoutDpi() const { return form.dpi(); } // laid out anew at each density

private:
    static void caretToEnd(HWND field) {
        const auto end = static_cast<WPARAM>(GetWindowTextLengthW(field));
        // Equal start and end select nothing and leave the caret there: with three characters,
        // behind the third.
        SendMessageW(field, EM_SETSEL, end, static_cast<LPARAM>(end));
    }
    std::pair<std::size_t, std::size_t> selection(std::string_view name) const {
        DWORD start = 0, end = 0;
        // The positions are fetched through pointers because the message's return value has only
        // 16 bits for each.
        SendMessageW(field(name), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
    // A control without annotations gives empty ones, so the callers cannot tell "nothing
    // annotated" from "annotated as empty".
    RecordingAnnotations::Annotation annotation(std::string_view name) const {
        const RecordingAnnotations::Annotation* given = annotations.of(window(name));
        return given ? *given : RecordingAnnotations::Annotation{};
    }

    Form1& form;
    const RecordingMessageBox<HWND>& boxes;
    const RecordingAnnotations& annotations;
};

// Drives one about window and is bound to that object: when the window is closed and opened anew,
// a new driver is needed, as the reference cannot be moved to another.
class Win32UberfDriver {
public:
    static constexpr std::string_view lineBreak = "\r\n"; // what a static control breaks at

    Win32UberfDriver(Uberf& about, RecordingLauncher& launcher,
                     const RecordingMessageBox<HWND>& boxes)
        : about(about), launcher(launcher), boxes(boxes) {}

    HWND window(std::string_view name) const {
        return controlOf(about.handle(), uberf::window, tavrin::control(uberf::window, name).id);
    }
    std::string text(std::string_view name) const { return utf8FromWide(textOf(window(name))); }
    scenarios::uberf::ShownFont font(std::string_view name) const {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window(name), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        // Pixels to points at the density last laid out for: a height of -16 at 96 dots per inch
        // gives 12 points, and so does -32 at 192.
        return {utf8FromWide(font.lfFaceName),
                int(std::lround(std::abs(font.lfHeight) * 72.0 / dpi())), font.lfWeight >= FW_BOLD,
                font.lfItalic != 0};
    }
    // The text colour the window gives the label to draw with.
    Colour textColour(std::string_view name) const {
        HWND label = window(name);
        HDC dc = GetDC(label);
        // Asks the window as a drawing label would, so its present choice of colour is read
        // without anything being painted.
        SendMessageW(about.handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(label));
        const COLORREF colour = GetTextColor(dc);
        ReleaseDC(label, dc);
        return Colour{colour};
    }
    void moveOver(std::string_view name) { win32::moveOver(window(name)); }
    void moveToBackground() {
        // Sent to the window itself, as happens when the pointer is over none of its controls.
        SendMessageW(about.handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 100));
        pump();
    }
    void click(std::string_view name) { win32::click(window(name)); }
    void rightClick(std::string_view name) {
        HWND control = window(name);
        SendMessageW(control, WM_RBUTTONDOWN, MK_RBUTTON, centreOf(control));
        SendMessageW(control, WM_RBUTTONUP, 0, centreOf(control));
        pump();
    }
    const std::vector<ShellCommand>& commands() const { return launcher.commands; }
    // For commands that did start and fail afterwards; a start that fails at once is set with the
    // launcher's succeeds.
    void failStartedCommands() { launcher.failStartedCommands(); }
    std::vector<scenarios::form1::ShownMessage> messages() const {
        return shownMessages(boxes, about.handle());
    }
    bool isShown() const { return IsWindowVisible(about.handle()); }
    void pressEscape() {
        SetFocus(window("Command1"));
        pressKey(VK_ESCAPE);
    }
    // In screen coordinates, while place() is relative to the window.
    scenarios::PixelRect windowPlace() const {
        RECT place{};
        GetWindowRect(about.handle(), &place);
        return pixelRectOf(place);
    }
    scenarios::PixelRect place(std::string_view name) const {
        return pixelRectOf(placeInParent(window(name)));
    }
    // The density last told by changeDpi, not one read from the window or the screen.
    int dpi() const { return laidOutAt; }
    // As Windows tells the window when it moves to a screen of another density.
    void changeDpi(int dpi) {
        // The suggested rectangle is the present one, not scaled, so a new size has to come from
        // the window's own layout.
        RECT suggested{};
        GetWindowRect(about.handle(), &suggested);
        SendMessageW(about.handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        pump();
        // Without this, font() would still divide by the old density and take 32 pixels at 192
        // dots per inch for 24 points instead of 12.
        laidOutAt = dpi;
    }

private:
    Uberf& about;
    // Each new driver starts from the standard density, so one made after a changeDpi on another
    // driver does not know of it.
    int laidOutAt = standardDpi;
    RecordingLauncher& launcher;
    const RecordingMessageBox<HWND>& boxes;
};

} // namespace tavrin::win32
