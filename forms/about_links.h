// What the About window's links start: the system's file browser with a mail or a web address,
// shown minimized and given the focus.
#pragma once

#include "about_settings.h"
#include "shell_command.h"

namespace tavrin {

// "explorer.exe mailto:" and the author's e-mail address.
ShellCommand authorLinkCommand(const AboutSettings& settings);

// "explorer.exe " and the homepage address.
ShellCommand homepageLinkCommand(const AboutSettings& settings);

} // namespace tavrin
