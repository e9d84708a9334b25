// The About window's actions, shared by both front ends: link colours follow the pointer, a
// click on a link opens it (or says why not), OK closes the window. The front end supplies the
// toolkit parts: painting a link, showing a message box, closing the window.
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

    // Does what the handler row's action says.
    void run(const EventHandler<uberf::Action>& handler);

private:
    void showLinkColours() const;
    void open(const ShellCommand& command) const;

    const AboutSettings& settings;
    Launcher& launcher;
    AboutWindowToolkit toolkit;
    LinkColours linkColours{uberf::window};
    // Lets a link's late failure find the window; empty once it is closed or these actions are
    // gone.
    std::shared_ptr<const AboutActions*> self = std::make_shared<const AboutActions*>(this);
};

} // namespace tavrin
