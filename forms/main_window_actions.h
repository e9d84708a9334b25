// The main window's actions, shared by both front ends: start both lists on "Km", convert,
// show the About window, copy the output. The front end supplies the toolkit parts: reading
// and writing controls, the message box, the About window and the clipboard.
#pragma once

#include "form1_description.h"
#include "unit_catalogue.h"

#include <functional>
#include <string>
#include <string_view>

namespace tavrin {

// Controls are named as in the window's description; texts are UTF-8.
struct MainWindowToolkit {
    std::function<std::string(std::string_view box)> text;
    // Shows the text from its start; otherwise a long text shows its end, and a number's sign
    // or a message's first word would be out of view.
    std::function<void(std::string_view box, std::string_view text)> showOutput;
    std::function<UnitIndex(std::string_view list)> listIndex;
    std::function<void(std::string_view list, UnitIndex unit)> setListIndex;
    // Modal to the main window.
    std::function<void(std::string_view caption, std::string_view text)> showMessage;
    std::function<void()> showAboutWindow;
    // Puts the text on the system clipboard; false if the system refused.
    std::function<bool(std::string_view text)> copyToClipboard;
};

void runMainWindowAction(form1::Action action, const MainWindowToolkit& toolkit);

// Whether the action has anything to do now; if not, its menu entry is greyed out.
bool mainWindowActionAvailable(form1::Action action, const MainWindowToolkit& toolkit);

} // namespace tavrin
