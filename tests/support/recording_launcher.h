// A launcher that starts nothing and records what it was asked to start; the window tests use
// it in place of the system's.
#pragma once

#include "shell_command.h"

#include <utility>
#include <vector>

namespace tavrin {

class RecordingLauncher final : public Launcher {
public:
    bool start(const ShellCommand& command, FailedLater failedLater) override {
        commands.push_back(command);
        if (succeeds)
            laterFailures.push_back(std::move(failedLater));
        return succeeds;
    }

    // Makes every command started so far fail, like an opener that exits with an error.
    void failStartedCommands() {
        for (const FailedLater& fail : std::exchange(laterFailures, {}))
            fail();
    }

    std::vector<ShellCommand> commands;
    bool succeeds = true; // false: act as if the command could not be started
    std::vector<FailedLater> laterFailures;
};

} // namespace tavrin
