// Builds a Qt window and its controls from the shared window description.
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

// Qt window flags for the frame: a captioned window gets only a title and a close button, and a
// fixed size; a tool window stays above its owner.
Qt::WindowFlags windowFlagsOf(const WindowFrame& frame);

// Sets the window's name, caption, fixed size and accessible texts. A window that must not move
// asks the window manager, on each show, to keep it in place (which also keeps it out of the
// task bar).
void describeWindow(QWidget& window, const WindowDescription& description);

// Creates every control as its description says: name, place, plain text (never markup),
// colours, font, border, alignment, cursor, accessible texts. Settings' texts come from
// `settings`. Also:
// - text colours follow the theme, except on a background the program sets;
// - editable fields refuse texts over longestInput (LengthLimit) and keep a paste's first line
//   (PastedLine); a disabled box takes any length and is as readable as an enabled one;
// - tab order follows the tab indices; Enter and Escape click as the description says;
// - a unit list shows a mark while its text names no unit.
void buildControls(QWidget& window, const WindowDescription& description,
                   const AboutSettings& settings = {});

// The control with this name, as the given class; never null. A wrong name or class throws at
// once, naming both (throwNoSuchControl, throwOtherKindOfControl).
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

// Connects `handler` to the Qt signal for this control's event. A control that cannot raise
// the event stops the program (qFatal).
void connectEvent(QWidget& window, std::string_view control, Event event,
                  std::function<void()> handler);

// Connects each control's handler row, so `run` gets the row when the event happens. The rows
// (a constant table) are kept by reference. The window's own events are raised by the window
// (raiseWindowEvent).
template <typename Handlers, typename Run>
void connectHandlers(QWidget& window, const WindowDescription& description,
                     const Handlers& handlers, Run run) {
    for (const auto& handler : handlers)
        if (handler.control != description.name)
            connectEvent(window, handler.control, handler.event, [run, &handler] { run(handler); });
}

// Focuses the window's first control and selects its text, if it has one.
void focusFirstControl(QWidget& window, const WindowDescription& description);

} // namespace tavrin
