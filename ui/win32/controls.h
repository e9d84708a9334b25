// One object per control, made from its row of the window's description, with a class per
// kind. The window passes its controls' messages (WM_COMMAND, WM_CTLCOLORSTATIC,
// labelMouseMoved) to the sender's object, which answers and raises the row's events.
#pragma once

#include "about_settings.h"
#include "accessibility.h"
#include "event_handlers.h"
#include "form_description.h"
#include "no_unit_mark.h"
#include "unit_list.h"

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin::win32 {

class Control {
public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    HWND handle() const { return hwnd; }
    const ControlDescription& row() const { return description; }

    // What the control does from now on when it raises the event.
    void on(Event event, std::function<void()> handler);
    // The event's handler run, where the control has one.
    void raise(Event event) const;

    // WM_CTLCOLORSTATIC: sets the colours in the DC and returns the background brush; none
    // for the default colours.
    virtual std::optional<LRESULT> onCtlColorStatic(HDC) { return std::nullopt; }
    // The notification code of a WM_COMMAND from the control.
    virtual void onNotification(int) {}
    // labelMouseMoved from the control: its MouseMove.
    void onPointerMove() const { raise(Event::MouseMove); }
    // Raises Click. Enter and Escape call it where the window's description says so.
    void click() const { raise(Event::Click); }
    // Gives assistive technology the row's name, role and description for the control. Some
    // controls keep the annotations to report later changes.
    virtual void annotate(AccessibleAnnotations& annotations, const AboutSettings& settings);

protected:
    Control(HWND window, const ControlDescription& row, const AboutSettings& settings);

private:
    const ControlDescription& description;
    HWND hwnd;
    std::map<Event, std::function<void()>> handlers;
};

// A text box; a disabled one shows its text as clearly as an enabled one, and a live one tells
// assistive technology of each text set into it.
class EditBox final : public Control {
public:
    EditBox(HWND window, const ControlDescription& row, const AboutSettings& settings);
    void annotate(AccessibleAnnotations& annotations, const AboutSettings& settings) override;
};

// A combo box of the units; its UnitList keeps the selection. While its text names no unit it
// shows the mark, and its accessible description starts with the warning.
class UnitListBox final : public Control {
public:
    UnitListBox(HWND window, const ControlDescription& row, const AboutSettings& settings);
    UnitList& list() { return units; }
    const UnitList& list() const { return units; }
    const NoUnitMark& noUnitMark() const { return mark; }
    // Selects the unit as the program does.
    void setListIndex(UnitIndex unit);
    void onNotification(int code) override;
    void annotate(AccessibleAnnotations& annotations, const AboutSettings& settings) override;

private:
    // `picked`: an entry was picked; the list writes it into the field only after the
    // notification.
    void showWhatItNames(bool picked = false);

    UnitList units;
    NoUnitMark mark;
    AccessibleAnnotations* annotations = nullptr; // once annotated
    std::string description;                      // what the list does
    bool describedNamingNoUnit = false;
};

// A label in its row's colours, on its own background or the window's (the picture, if any).
// A clickable one raises Click and MouseMove.
class Label final : public Control {
public:
    // `picture` points to the window's picture brush (null while it has none); it is null for
    // a window without a picture.
    Label(HWND window, const WindowDescription& description, const ControlDescription& row,
          const AboutSettings& settings, const HBRUSH* picture);
    ~Label() override;

    // The text drawn in another colour from now on.
    void setTextColour(Colour colour);

    std::optional<LRESULT> onCtlColorStatic(HDC dc) override;
    void onNotification(int code) override;

private:
    COLORREF textColour() const;

    std::optional<Colour> ownTextColour;
    HBRUSH ownBackground = nullptr;
    const HBRUSH* picture;
};

// A push button; pressed, it raises Click.
class PushButton final : public Control {
public:
    PushButton(HWND window, const ControlDescription& row, const AboutSettings& settings);

    void onNotification(int code) override;
};

// The records of all of a window's controls.
class Controls {
public:
    // Made in tab order: the dialog manager tabs through the controls in creation order.
    // `picture` is passed to each Label.
    Controls(HWND window, const WindowDescription& description, const AboutSettings& settings,
             const HBRUSH* picture = nullptr);

    // The object of the control with the ID. A wrong ID or type throws at once, naming the
    // window and the control.
    template <typename Record> Record& get(int id) const {
        Control& record = withId(id);
        if (auto* asked = dynamic_cast<Record*>(&record))
            return *asked;
        throwOtherKind(record.row());
    }

    // Connects each handler row to its control's event: `run` gets the row when the event is
    // raised. The rows are kept by reference. Rows of the window's own events are skipped.
    template <typename Handlers, typename Run> void handle(const Handlers& handlers, Run run) {
        for (const auto& handler : handlers)
            if (handler.control != description.name)
                record(handler.control).on(handler.event, [run, &handler] { run(handler); });
    }

    // Passes WM_COMMAND, WM_CTLCOLORSTATIC and labelMouseMoved to the control they are about.
    // Enter (IDOK) presses the focused button, or in a text box or list runs the described
    // click; Escape (IDCANCEL) runs the described one. None: not handled here.
    std::optional<LRESULT> reflect(UINT message, WPARAM wParam, LPARAM lParam) const;

    // Gives every control the accessible name, role and description its row gives.
    void annotate(AccessibleAnnotations& annotations, const AboutSettings& settings);

private:
    Control& withId(int id) const;
    [[noreturn]] void throwOtherKind(const ControlDescription& row) const;
    Control* recordOf(HWND control) const;
    // The object of the named control; null for an empty name.
    Control* named(std::string_view name) const;
    // The object of the named control; an unknown name throws.
    Control& record(std::string_view name) const;
    void onEnter() const;

    const WindowDescription& description;
    std::vector<std::unique_ptr<Control>> records;
    // Looked up when the window is built, so that a wrong name fails early.
    Control* enterClicked = nullptr;
    Control* escapeClicked = nullptr;
};

// The window's name where it is not its caption, and its description.
void annotateWindow(AccessibleAnnotations& annotations, HWND window,
                    const WindowDescription& description);

} // namespace tavrin::win32
