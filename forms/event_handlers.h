// What a window does when one of its controls, or the window itself, raises an event: a row for
// each handled event, known by its control and its event (the Click of Label1, the MouseMove of
// Uberf), with what its handler does, an action of the window's own. Each front end wires the
// controls' rows in one loop and raises the window's own events where they happen; what an
// action does it says once, for every row that names the action.
#pragma once

#include "form_description.h"

#include <ranges>
#include <string_view>

namespace tavrin {

enum class Event {
    Load,      // the window's own: it has been built, and is not shown yet
    Click,     // a button's, or a clickable label's whole left click
    MouseMove, // a clickable label's, or the window's own over its background, outside every
               // control
    CopyKey,   // the window's own: Ctrl+C (or the platform's other copy keys) where the focused
               // control has no selection of its own to copy
};

template <typename Action> struct EventHandler {
    std::string_view control; // the control's name, or the window's
    Event event;
    Action action;
};

// Whether the control raises the event: a click is a button's or a clickable label's, a pointer
// move a clickable label's; other controls keep theirs.
constexpr bool raises(const ControlDescription& control, Event event) {
    switch (event) {
    case Event::Load:
    case Event::CopyKey: return false;
    case Event::Click: return control.clickable || control.kind == ControlKind::Button;
    case Event::MouseMove: return control.clickable;
    }
    return false;
}

// How many rows the control's (or the window's) event has.
template <typename Handlers>
constexpr int rowsFor(const Handlers& handlers, std::string_view control, Event event) {
    int rows = 0;
    for (const auto& handler : handlers)
        if (handler.control == control && handler.event == event)
            ++rows;
    return rows;
}

// The row of the control's (or the window's) event; none where the event is not handled.
template <typename Handlers>
const std::ranges::range_value_t<Handlers>* handlerOf(const Handlers& handlers,
                                                      std::string_view control, Event event) {
    for (const auto& handler : handlers)
        if (handler.control == control && handler.event == event)
            return &handler;
    return nullptr;
}

// Whether the rows fit the window: each names the window or one of its controls, with an event
// it raises, and no event has two rows; a clickable label has a row for its click, and a link,
// a clickable label of its own text colour, one for its pointer moves too. Checked where the
// window is described, static_assert(handlersFit(window, handlers)): the broken rule is in the
// compiler's message.
template <typename Handlers>
constexpr bool handlersFit(const WindowDescription& window, const Handlers& handlers) {
    for (const auto& handler : handlers) {
        if (handler.control == window.name) {
            if (handler.event == Event::Click)
                throw "a window has no Click of its own: its rows are for Load, MouseMove and "
                      "CopyKey";
        } else if (!raises(control(window, handler.control), handler.event)) {
            throw "the control does not raise the event: Click is a button's or a clickable "
                  "label's, MouseMove a clickable label's";
        }
        if (rowsFor(handlers, handler.control, handler.event) > 1)
            throw "two rows for one event: each handled event has one handler";
    }
    for (const ControlDescription& c : window.controls) {
        if (c.clickable && rowsFor(handlers, c.name, Event::Click) == 0)
            throw "a clickable label without a Click row: a click on it would do nothing";
        if (c.link && !(c.clickable && c.textColour))
            throw "a link is a clickable label with a text colour of its own";
        if (c.link && rowsFor(handlers, c.name, Event::MouseMove) == 0)
            throw "a link without a MouseMove row: it would never show the pointer on it";
    }
    return true;
}

// Runs the handler of the window's own event, where a row gives it one.
template <typename Handlers, typename Run>
void raiseWindowEvent(const WindowDescription& window, const Handlers& handlers, Event event,
                      Run&& run) {
    if (const auto* handler = handlerOf(handlers, window.name, event))
        run(*handler);
}

} // namespace tavrin
