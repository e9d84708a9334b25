// Builds a window and its controls as its shared description has them.
#pragma once

#include "about_settings.h"
#include "event_handlers.h"
#include "form_description.h"
#include "qt_conversions.h"

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

namespace tavrin {

// The window flags of the frame: a captioned window has a title and a close button only, and
// a fixed size; a tool window stands above the window that owns it.
Qt::WindowFlags windowFlagsOf(const WindowFrame& frame);

// Names the window, captions it, fixes its size and says what it is to assistive technology. A
// window the user cannot move asks the window manager, each time it is shown, to keep it in
// place, which also keeps it out of the task bar.
void describeWindow(QWidget& window, const WindowDescription& description);

// Every control of the window, of the Qt class of its kind, set up as its row says: its name,
// place, text (plain text, never markup), colours (a text on a background the program fixes has
// its own; every other follows the desktop's theme), font, border, alignment, cursor and what
// assistive technology says of it. An enabled text box and a list's edit field take texts up
// to longestInput characters and refuse longer ones whole (LengthLimit), and take a paste's
// first line (PastedLine); a disabled box takes texts of any length and shows them as clearly
// as an enabled one. Texts taken from settings come from `settings`.
// The controls are chained in the order of their tab indices. Enter in a text box or a list's
// closed field, and Escape, run the clicks the description gives them. A unit list shows a mark
// while its text names no unit.
void buildControls(QWidget& window, const WindowDescription& description,
                   const AboutSettings& settings = {});

// The control of the row named so, as the class its kind is built of; never null. A name the
// window has no control of, or a class the control is not of, is a mistake that fails at once,
// naming both (throwNoSuchControl, throwOtherKindOfControl).
template <typename Control> Control* controlNamed(const QWidget& window, std::string_view name) {
    QWidget* found = window.findChild<QWidget*>(toQString(name), Qt::FindDirectChildrenOnly);
    if (auto* control = qobject_cast<Control*>(found))
        return control;
    const std::string windowName = toUtf8(window.objectName());
    if (!found)
        throwNoSuchControl(windowName, name);
    throwOtherKindOfControl(windowName, name, std::string("a ") + found->metaObject()->className(),
                            std::string("a ") + Control::staticMetaObject.className());
}

// Connects `handler` to the event of the control of the row named so, as its Qt class signals
// it; a control that does not raise the event is a mistake that stops the program.
void connectEvent(QWidget& window, std::string_view control, Event event,
                  std::function<void()> handler);

// Wires each of the handler rows of the window's controls to its control's event: `run` gets
// the row whenever the control raises it. The rows are kept by reference, as the window's
// constant table; those of the window's own events are the window's to raise
// (raiseWindowEvent).
template <typename Handlers, typename Run>
void connectHandlers(QWidget& window, const WindowDescription& description,
                     const Handlers& handlers, Run run) {
    for (const auto& handler : handlers)
        if (handler.control != description.name)
            connectEvent(window, handler.control, handler.event, [run, &handler] { run(handler); });
}

// Gives the control the window opens with the focus, with its text selected where it has one.
void focusFirstControl(QWidget& window, const WindowDescription& description);

} // namespace tavrin
