// Command lines as Windows programs split them into arguments (CommandLineToArgvW's rules).
#pragma once

#include "shell_command.h"

#include <string>
#include <string_view>

namespace tavrin {

// The argument unchanged when that is safe; otherwise in double quotes, with quotes and the
// backslashes before them escaped. Spaces and tabs split arguments; explorer.exe also splits
// at commas.
std::string windowsArgument(std::string_view argument);

// The program and the argument, each through windowsArgument, joined by a space:
// "explorer.exe mailto:erika@example.org", "explorer.exe \"https://example.org/a,b\"".
std::string windowsCommandLine(const ShellCommand& command);

} // namespace tavrin
