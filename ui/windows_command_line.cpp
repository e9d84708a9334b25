#include "windows_command_line.h"

namespace tavrin {

std::string quotedWindowsArgument(std::string_view argument) {
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are literal unless a quote follows them: then each one needs a twin.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, '\\'); // the closing quote follows them
    quoted += '"';
    return quoted;
}

std::string windowsCommandLine(const ShellCommand& command) {
    const bool programNeedsQuotes =
        command.program.empty() || command.program.find_first_of(" \t\"") != std::string::npos;
    return (programNeedsQuotes ? quotedWindowsArgument(command.program) : command.program) + ' ' +
           quotedWindowsArgument(command.argument);
}

} // namespace tavrin
