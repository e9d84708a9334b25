/*
 * Joins a link's row with the settings into the command to start, and words the failure message
 * from that command's argument.
 */
#include "about_links.h"

namespace tavrin {

ShellCommand linkCommand(const LinkDescription& link, const AboutSettings& settings) {
    return {std::string(link.program), std::string(link.addressBefore) + settings.*link.address,
            minimizedWithFocus};
}

std::string linkNotOpenedMessage(const ShellCommand& command) {
    return "Die Adresse\n" + command.argument + "\nkonnte nicht geöffnet werden.";
}

} // namespace tavrin
