// What the About window's handler rows do, the same in both front ends: the links' colours follow
// the pointer, a link's click starts its command and tells the user when it could not be started,
// OK closes the window. The front end gives what only its toolkit does: a link shown in a colour,
// a message box over the window, the window closed.
#pragma once

#include "about_settings.h"
#include "colour.h"
#include "event_handlers.h"
#include "link_colours.h"
#include "shell_command.h"
#include "uberf_description.h"

#include <functional>
#include <memory>
#include <string_view>

namespace tavrin {

struct AboutWindowToolkit {
    std::function<void(const ControlDescription& link, Colour colour)> showLinkColour;
    // Modal to the About window; the texts are UTF-8.
    std::function<void(std::string_view caption, std::string_view text)> showMessage;
    std::function<void()> close;
};

class AboutActions {
public:
    // The settings and the launcher must outlive the actions.
    AboutActions(const AboutSettings& settings, Launcher& launcher, AboutWindowToolkit toolkit);
    AboutActions(const AboutActions&) = delete;
    AboutActions& operator=(const AboutActions&) = delete;

    // What the window does on the event of the handler row.
    void run(const EventHandler<uberf::Action>& handler);

private:
    void showLinkColours() const;
    void open(const ShellCommand& command) const;

    const AboutSettings& settings;
    Launcher& launcher;
    AboutWindowToolkit toolkit;
    LinkColours linkColours{uberf::window};
    // What a link's later failure reaches: nothing once the window is closed or these actions
    // are gone.
    std::shared_ptr<const AboutActions*> self = std::make_shared<const AboutActions*>(this);
};

} // namespace tavrin
