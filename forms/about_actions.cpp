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
    case uberf::Action::Close: toolkit.close(); break;
    }
}

void AboutActions::showLinkColours() const {
    for (const LinkColour& shown : linkColours.links())
        toolkit.showLinkColour(*shown.link, shown.colour);
}

// Only a start that fails is told: the started program is not waited for, and what it does with
// the address afterwards is its own to tell (explorer.exe's exit status does not even say whether
// it opened it).
void AboutActions::open(const ShellCommand& command) const {
    if (!launcher.start(command))
        toolkit.showMessage(form1::applicationTitle, linkNotOpenedMessage(command));
}

} // namespace tavrin
