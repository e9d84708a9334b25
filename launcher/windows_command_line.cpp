#include "windows_command_line.h"

namespace tavrin {

std::string windowsArgument(std::string_view argument) {
    if (!argument.empty() && argument.find_first_of(" \t\",") == std::string_view::npos)
        return std::string(argument);

    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are literal unless a quote follows; then each must be doubled.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, '\\'); // doubled: the closing quote follows
    quoted += '"';
    return quoted;
}

std::string windowsCommandLine(const ShellCommand& command) {
    return windowsArgument(command.program) + ' ' + windowsArgument(command.argument);
}

} // namespace tavrin
