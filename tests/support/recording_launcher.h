// A launcher that starts nothing and keeps what it was asked to start: what the windows' tests
// give the windows in place of the system's.
#pragma once

#include "shell_command.h"

#include <vector>

namespace tavrin {

class RecordingLauncher final : public Launcher {
public:
    bool start(const ShellCommand& command) override {
        commands.push_back(command);
        return succeeds;
    }

    std::vector<ShellCommand> commands;
    bool succeeds = true; // false: as if the command could not be started
};

} // namespace tavrin
