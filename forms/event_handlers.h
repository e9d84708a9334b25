// A window's event handlers as a table: one row per handled event (e.g. the Click of Label1),
// naming the action to run. Each front end wires all rows in one loop, and implements each
// action once.
#pragma once

#include "form_description.h"

#include <ranges>
#include <string_view>

namespace tavrin {

enum class Event {
    Load,      // the window's: built, not shown yet
    Click,     // a button's or a clickable label's full left click
    MouseMove, // a clickable label's, or the window's over its background (outside all controls)
    CopyKey,   // the window's: Ctrl+C (or another copy key) when the focused control has no
               // selection of its own to copy
};

template <typename Action> struct EventHandler {
    std::string_view control; // the control's name, or the window's
    Event event;
    Action action;
};

// Only buttons and clickable labels raise Click; only clickable labels raise MouseMove.
constexpr bool raises(const ControlDescription& control, Event event) {
    switch (event) {
    case Event::Load:
    case Event::CopyKey: return false;
    case Event::Click: return control.clickable || control.kind == ControlKind::Button;
    case Event::MouseMove: return control.clickable;
    }
    return false;
}

// The number of rows for this event of this control (or of the window).
template <typename Handlers>
constexpr int rowsFor(const Handlers& handlers, std::string_view control, Event event) {
    int rows = 0;
    for (const auto& handler : handlers)
        if (handler.control == control && handler.event == event)
            ++rows;
    return rows;
}

// The row for this event of this control (or of the window); null if it is not handled.
template <typename Handlers>
const std::ranges::range_value_t<Handlers>* handlerOf(const Handlers& handlers,
                                                      std::string_view control, Event event) {
    for (const auto& handler : handlers)
        if (handler.control == control && handler.event == event)
            return &handler;
    return nullptr;
}

// Whether the rows fit the window. Used as static_assert(handlersFit(window, handlers)) where
// the window is described; the throw text of the broken rule shows in the compiler's message.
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

// Runs the window's own handler for the event, if it has one.
template <typename Handlers, typename Run>
void raiseWindowEvent(const WindowDescription& window, const Handlers& handlers, Event event,
                      Run&& run) {
    if (const auto* handler = handlerOf(handlers, window.name, event))
        run(*handler);
}

} // namespace tavrin
