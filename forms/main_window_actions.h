// What the main window's handler rows do, the same in both front ends: as it loads, both lists
// show "Km"; a convert reads the input box and the lists' selections at that moment and carries
// out the outcome; the About button shows the About window; a copy puts the output on the
// clipboard. The front end gives what only its toolkit does: its controls read and written, its
// message box, its About window, its clipboard.
#pragma once

#include "form1_description.h"
#include "unit_catalogue.h"

#include <functional>
#include <string>
#include <string_view>

namespace tavrin {

// The controls are named as the window's description names them; texts are UTF-8.
struct MainWindowToolkit {
    std::function<std::string(std::string_view box)> text;
    // The text shown from its first character: a text longer than the box would otherwise show
    // its end, and a number's sign or a message's first word would be out of view.
    std::function<void(std::string_view box, std::string_view text)> showOutput;
    std::function<UnitIndex(std::string_view list)> listIndex;
    std::function<void(std::string_view list, UnitIndex unit)> setListIndex;
    // Modal to the main window.
    std::function<void(std::string_view caption, std::string_view text)> showMessage;
    std::function<void()> showAboutWindow;
    // The text put on the system's clipboard, for other programs to paste; false where the
    // system refused it.
    std::function<bool(std::string_view text)> copyToClipboard;
};

void runMainWindowAction(form1::Action action, const MainWindowToolkit& toolkit);

// Whether the action has anything to do now: a menu entry that has nothing is greyed.
bool mainWindowActionAvailable(form1::Action action, const MainWindowToolkit& toolkit);

} // namespace tavrin
