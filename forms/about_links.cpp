#include "about_links.h"

namespace tavrin {

ShellCommand authorLinkCommand(const AboutSettings& settings) {
    return {"explorer.exe", "mailto:" + settings.emailAddress, minimizedWithFocus};
}

ShellCommand homepageLinkCommand(const AboutSettings& settings) {
    return {"explorer.exe", settings.homepageAddress, minimizedWithFocus};
}

} // namespace tavrin
