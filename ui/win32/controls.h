// A record for each control of a window, made from its row of the window's description: a type
// for each kind of control. The window hands the messages that its controls send it (WM_COMMAND,
// WM_CTLCOLORSTATIC, labelMouseMoved) back to the record of the control that sent them, which
// answers from its own row (its colours) and raises the events its handler rows give it.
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

    // WM_CTLCOLORSTATIC: the colours set in the DC and the brush the control is filled with;
    // none: as the window's default procedure has them.
    virtual std::optional<LRESULT> onCtlColorStatic(HDC) { return std::nullopt; }
    // The notification code of a WM_COMMAND from the control.
    virtual void onNotification(int) {}
    // labelMouseMoved from the control: its MouseMove.
    void onPointerMove() const { raise(Event::MouseMove); }
    // A click on the control (a clickable label's, a button's): its Click. Enter and Escape run
    // it where the window's description says so.
    void click() const { raise(Event::Click); }
    // Tells assistive technology what the row says of the control: its name where it has no
    // caption, its role where that is not its kind's, and what it does. Kept to tell it of
    // changes from then on, where the control has any.
    virtual void annotate(AccessibleAnnotations& annotations, const AboutSettings& settings);

protected:
    Control(HWND window, const ControlDescription& row, const AboutSettings& settings);

private:
    const ControlDescription& description;
    HWND hwnd;
    std::map<Event, std::function<void()>> handlers;
};

// A text box; a disabled one shows its text as clearly as an enabled one.
class EditBox final : public Control {
public:
    EditBox(HWND window, const ControlDescription& row, const AboutSettings& settings);
};

// A combo box of the units, with the selection its UnitList keeps. While its text names no
// unit it shows the mark, and assistive technology hears the warning ahead of what the list
// does; its value is the text of its edit field.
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
    // `picked`: an entry was picked from the list, which writes it into the field after the
    // notification.
    void showWhatItNames(bool picked = false);

    UnitList units;
    NoUnitMark mark;
    AccessibleAnnotations* annotations = nullptr; // once annotated
    std::string description;                      // what the list does
    bool describedNamingNoUnit = false;
};

// A label in its row's colours: its own background, or else the window's (its picture, where it
// has one, while it has it). A clickable one raises Click on a whole click and MouseMove as the
// pointer moves over it.
class Label final : public Control {
public:
    // `picture` is where the window keeps the brush it draws its picture with (null while it
    // has none); null for a window without a picture.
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
    // Made in tab order, which the dialog manager follows from one WS_TABSTOP control to the
    // next; `picture` as a Label takes it.
    Controls(HWND window, const WindowDescription& description, const AboutSettings& settings,
             const HBRUSH* picture = nullptr);

    // The record of the control with the ID, of its kind's type. An ID of no control, or a type
    // the record is not of, is a mistake that fails at once, naming the window and the control
    // (throwNoSuchControl, throwOtherKindOfControl).
    template <typename Record> Record& get(int id) const {
        Control& record = withId(id);
        if (auto* asked = dynamic_cast<Record*>(&record))
            return *asked;
        throwOtherKind(record.row());
    }

    // Wires each of the handler rows of the window's controls to its control's event: `run`
    // gets the row whenever the control raises it. The rows are kept by reference, as the
    // window's constant table; those of the window's own events are the window's to raise
    // (raiseWindowEvent).
    template <typename Handlers, typename Run> void handle(const Handlers& handlers, Run run) {
        for (const auto& handler : handlers)
            if (handler.control != description.name)
                record(handler.control).on(handler.event, [run, &handler] { run(handler); });
    }

    // The window's message handed to the record of the control it is about: WM_COMMAND,
    // WM_CTLCOLORSTATIC and labelMouseMoved. Enter and Escape come from the
    // dialog manager as IDOK and IDCANCEL: Enter presses the focused button, and in a text box or
    // a list's closed field runs the click the description gives it (no button is the default
    // one); Escape runs the description's. None: another message, or one the window's default
    // procedure answers.
    std::optional<LRESULT> reflect(UINT message, WPARAM wParam, LPARAM lParam) const;

    // The names, roles and descriptions the rows give, where a control has none of its own: a
    // box or a list has no caption to be known by, a clickable label is what its role says,
    // and what a control does is said in a sentence, with the setting it names.
    void annotate(AccessibleAnnotations& annotations, const AboutSettings& settings);

private:
    Control& withId(int id) const;
    [[noreturn]] void throwOtherKind(const ControlDescription& row) const;
    Control* recordOf(HWND control) const;
    // The record of the control named so; null for no name.
    Control* named(std::string_view name) const;
    // The record of the row named so; a name of no row is a mistake in the description.
    Control& record(std::string_view name) const;
    void onEnter() const;

    const WindowDescription& description;
    std::vector<std::unique_ptr<Control>> records;
    // Looked up as the window is built, so that a name of no control fails there.
    Control* enterClicked = nullptr;
    Control* escapeClicked = nullptr;
};

// The window's name where it is not its caption, and its description.
void annotateWindow(AccessibleAnnotations& annotations, HWND window,
                    const WindowDescription& description);

} // namespace tavrin::win32
