// Starting a command for the About window's links, without waiting for it.
#pragma once

#include "shell_command.h"

#include <string>
#include <utility>

namespace tavrin {

// On Windows the command itself, through CreateProcessW and no shell. Elsewhere the argument
// goes to the desktop's opener (xdg-open, or open on macOS), which does what explorer.exe does
// with an address on Windows.
class SystemLauncher final : public Launcher {
public:
    SystemLauncher() = default;
    // On Windows, bare program names are looked for in this folder (UTF-8) instead of the
    // Windows folder: how the tests put a recorder in the place of explorer.exe.
    explicit SystemLauncher(std::string programFolder) : programFolder(std::move(programFolder)) {}

    bool start(const ShellCommand& command) override;

private:
    [[maybe_unused]] std::string programFolder;
};

} // namespace tavrin
