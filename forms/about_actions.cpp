#include "about_actions.h"

#include "about_links.h"
#include "form1_description.h"

#include <utility>

namespace tavrin {

AboutActions::AboutActions(const AboutSettings& settings, Launcher& launcher,
                           AboutWindowToolkit toolkit)
    : settings(settings), launcher(launcher), toolkit(std::move(toolkit)) {}

void AboutActions::run(const EventHandler<uberf::Action>& handler) {
    switch (handler.action) {
    case uberf::Action::ShowLinksAtRest:
        linkColours.pointerOnBackground();
        showLinkColours();
        break;
    case uberf::Action::ShowPointerOnLink:
        linkColours.pointerOn(handler.control);
        showLinkColours();
        break;
    case uberf::Action::OpenLink:
        open(linkCommand(*control(uberf::window, handler.control).link, settings));
        break;
    case uberf::Action::Close:
        self.reset(); // later link failures have no window to show a message over
        toolkit.close();
        break;
    }
}

void AboutActions::showLinkColours() const {
    for (const LinkColour& shown : linkColours.links())
        toolkit.showLinkColour(*shown.link, shown.colour);
}

// Reports a failed start, and an opener that fails soon after (on Linux, xdg-open's exit
// status); it does not wait for the opened program. Once the window is closed, a failure is
// not reported: the user has left the window the link was in.
void AboutActions::open(const ShellCommand& command) const {
    auto tell = [actions = std::weak_ptr(self), message = linkNotOpenedMessage(command)] {
        if (const std::shared_ptr<const AboutActions*> shown = actions.lock())
            (*shown)->toolkit.showMessage(form1::applicationTitle, message);
    };
    if (!launcher.start(command, tell))
        tell();
}

} // namespace tavrin
