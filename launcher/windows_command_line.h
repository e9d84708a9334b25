// Command lines as Windows programs split them into arguments (CommandLineToArgvW's rules).
#pragma once

#include "shell_command.h"

#include <string>
#include <string_view>

namespace tavrin {

// The argument as it stands where it cannot be split or misread; otherwise in double quotes,
// with quotes and the backslashes before them escaped. A space or a tab would split it, and
// explorer.exe also takes a comma between two of its arguments.
std::string windowsArgument(std::string_view argument);

// The program and the argument, each as windowsArgument writes it, with a space between:
// "explorer.exe mailto:erika@example.org", "explorer.exe \"https://example.org/a,b\"".
std::string windowsCommandLine(const ShellCommand& command);

} // namespace tavrin
