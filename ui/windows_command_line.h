// Command lines as Windows programs split them into arguments (CommandLineToArgvW's rules).
#pragma once

#include "launcher.h"

#include <string>
#include <string_view>

namespace tavrin {

// The argument in double quotes, with quotes and the backslashes before them escaped, so that
// it comes out as the one argument it is, spaces, commas and quotes included.
std::string quotedWindowsArgument(std::string_view argument);

// The program as written (quoted only where it needs to be), a space, the quoted argument.
std::string windowsCommandLine(const ShellCommand& command);

} // namespace tavrin
