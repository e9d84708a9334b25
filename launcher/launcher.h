// Starting a command for the About window's links, without waiting for it.
#pragma once

#include "shell_command.h"

#include <chrono>
#include <memory>
#include <string>

namespace tavrin {

// On Windows the command itself, through CreateProcessW and no shell. Elsewhere the argument
// goes to the desktop's opener (xdg-open, or open on macOS), which does what explorer.exe does
// with an address on Windows; its exit is watched for a few seconds, and one with an error
// status (xdg-open: 3, no tool for the address; 4, the tool failed) is told as failedLater.
class SystemLauncher final : public Launcher {
public:
    // Long enough for an opener that hands the address on, short enough to be told of it
    // while the click is still in mind. An opener that runs longer is left alone.
    static constexpr std::chrono::seconds openerWatch{5};

    SystemLauncher();
    // On Windows, bare program names are looked for in this folder (UTF-8) instead of the
    // Windows folder: how the tests put a recorder in the place of explorer.exe.
    explicit SystemLauncher(std::string programFolder);
    // Stops watching: the openers still running go on alone.
    ~SystemLauncher() override;
    SystemLauncher(const SystemLauncher&) = delete;
    SystemLauncher& operator=(const SystemLauncher&) = delete;

    bool start(const ShellCommand& command, FailedLater failedLater) override;

    // Whether an opener's exit is still being watched for.
    bool watching() const;

private:
    struct Watches; // the openers being watched, where there are any
    [[maybe_unused]] std::string programFolder;
    std::unique_ptr<Watches> watches;
};

} // namespace tavrin
