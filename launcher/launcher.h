// Starting a command for the About window's links, without waiting for it.
#pragma once

#include "shell_command.h"

#include <chrono>
#include <memory>
#include <string>

namespace tavrin {

// On Windows, runs the command itself with CreateProcessW, without a shell. Elsewhere, passes
// the argument to the desktop's opener (xdg-open, or open on macOS), which does explorer.exe's
// job. If the opener exits with an error within a few seconds, failedLater is called
// (xdg-open: 3 means no tool for the address, 4 means the tool failed).
class SystemLauncher final : public Launcher {
public:
    // Long enough for an opener to hand the address on, short enough that the user still links
    // a failure to the click. An opener that runs longer is left alone.
    static constexpr std::chrono::seconds openerWatch{5};

    SystemLauncher();
    // On Windows, bare program names are looked up in this folder (UTF-8) instead of the
    // Windows folder. Tests use it to put a recorder in place of explorer.exe.
    explicit SystemLauncher(std::string programFolder);
    // Stops watching; openers still running carry on.
    ~SystemLauncher() override;
    SystemLauncher(const SystemLauncher&) = delete;
    SystemLauncher& operator=(const SystemLauncher&) = delete;

    bool start(const ShellCommand& command, FailedLater failedLater) override;

    // True while an opener's exit is still watched.
    bool watching() const;

private:
    struct Watches; // the openers being watched (none on Windows)
    [[maybe_unused]] std::string programFolder;
    std::unique_ptr<Watches> watches;
};

} // namespace tavrin
