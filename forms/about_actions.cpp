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
        self.reset(); // a link's failure heard from now on has no window to be told over
        toolkit.close();
        break;
    }
}

void AboutActions::showLinkColours() const {
    for (const LinkColour& shown : linkColours.links())
        toolkit.showLinkColour(*shown.link, shown.colour);
}

// A start that fails is told, and so is an opener that the launcher sees fail soon after (on
// Linux, xdg-open's exit status); the started program is not waited for. A failure seen after
// the window has closed is not told: the user has closed the window the link belonged to.
void AboutActions::open(const ShellCommand& command) const {
    auto tell = [actions = std::weak_ptr(self), message = linkNotOpenedMessage(command)] {
        if (const std::shared_ptr<const AboutActions*> shown = actions.lock())
            (*shown)->toolkit.showMessage(form1::applicationTitle, message);
    };
    if (!launcher.start(command, tell))
        tell();
}

} // namespace tavrin
