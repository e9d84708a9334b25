// The commands the About window's links start: the system's file browser with a mail or web
// address, minimized and with the focus, as each link's description says.
#pragma once

#include "about_settings.h"
#include "form_description.h"
#include "shell_command.h"

#include <string>

namespace tavrin {

// The link's program and its address: the fixed prefix plus the setting.
ShellCommand linkCommand(const LinkDescription& link, const AboutSettings& settings);

// The message (UTF-8) when a link's command could not be started. The address gets a line of
// its own, so a long one does not run into the sentence.
std::string linkNotOpenedMessage(const ShellCommand& command);

} // namespace tavrin
