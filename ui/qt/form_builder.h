// Builds a window's controls as its shared description has them.
#pragma once

#include "about_settings.h"
#include "form_description.h"

#include <QWidget>

namespace tavrin {

// Names the window, captions it and fixes its size.
void describeWindow(QWidget& window, const WindowDescription& description);

// A new control of the given Qt class in the window, set up as the description of `name` says:
// its name, place, text (plain text, never markup), colours (a text on a background the program
// fixes has its own; every other follows the desktop's theme), font, border and alignment. A text
// box takes texts of any length, and a disabled one shows its text as clearly as an enabled one.
// Texts taken from settings come from `settings`.
template <typename Control>
Control* addControl(QWidget& window, const WindowDescription& description, std::string_view name,
                    const AboutSettings& settings = {}) {
    auto* control = new Control(&window);
    describeControl(*control, description, tavrin::control(description, name), settings);
    return control;
}

void describeControl(QWidget& control, const WindowDescription& window,
                     const ControlDescription& description, const AboutSettings& settings);

// Chains the window's controls in the order of their tab indices.
void chainTabOrder(QWidget& window, const WindowDescription& description);

} // namespace tavrin
