// Starting a command for the About window's links, without waiting for it.
#pragma once

#include <string>
#include <utility>

namespace tavrin {

// The window style the started program is asked for: shown minimized, and given the focus.
inline constexpr int minimizedWithFocus = 2;

struct ShellCommand {
    std::string program;  // UTF-8; a bare name is looked for in the system's own folder
    std::string argument; // UTF-8; always passed as one argument, whatever it holds
    int windowStyle = minimizedWithFocus;

    friend bool operator==(const ShellCommand&, const ShellCommand&) = default;
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // False when the command could not be started.
    virtual bool start(const ShellCommand& command) = 0;
};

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
