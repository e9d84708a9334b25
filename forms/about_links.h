// What the About window's links start: the system's file browser with a mail or a web address,
// shown minimized and given the focus, as each link's row says.
#pragma once

#include "about_settings.h"
#include "form_description.h"
#include "shell_command.h"

#include <string>

namespace tavrin {

// The link's program with its address: the fixed beginning and the setting.
ShellCommand linkCommand(const LinkDescription& link, const AboutSettings& settings);

// What the About window says when a link's command could not be started (UTF-8): the address
// that was to be opened, on a line of its own, since a long one would otherwise run into the
// sentence.
std::string linkNotOpenedMessage(const ShellCommand& command);

} // namespace tavrin
