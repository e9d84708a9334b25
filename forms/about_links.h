// What the About window's links start: the system's file browser with a mail or a web address,
// shown minimized and given the focus.
#pragma once

#include "about_settings.h"
#include "shell_command.h"

#include <string>

namespace tavrin {

// "explorer.exe mailto:" and the author's e-mail address.
ShellCommand authorLinkCommand(const AboutSettings& settings);

// "explorer.exe " and the homepage address.
ShellCommand homepageLinkCommand(const AboutSettings& settings);

// What the About window says when a link's command could not be started (UTF-8): the address
// that was to be opened, on a line of its own, since a long one would otherwise run into the
// sentence.
std::string linkNotOpenedMessage(const ShellCommand& command);

} // namespace tavrin
