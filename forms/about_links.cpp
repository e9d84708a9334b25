#include "about_links.h"

namespace tavrin {

ShellCommand authorLinkCommand(const AboutSettings& settings) {
    return {"explorer.exe", "mailto:" + settings.emailAddress, minimizedWithFocus};
}

ShellCommand homepageLinkCommand(const AboutSettings& settings) {
    return {"explorer.exe", settings.homepageAddress, minimizedWithFocus};
}

std::string linkNotOpenedMessage(const ShellCommand& command) {
    return "Die Adresse\n" + command.argument + "\nkonnte nicht geöffnet werden.";
}

} // namespace tavrin
