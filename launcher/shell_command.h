// A command for the About window's links, and what starts one: plain C++, so that the windows'
// description says what a link starts without needing anything of a toolkit or a system.
#pragma once

#include <functional>
#include <string>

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
    // Called on the user-interface thread when a started command soon fails after all.
    using FailedLater = std::function<void()>;

    virtual ~Launcher() = default;
    // False when the command could not be started. A launcher that learns of a failure only
    // from the started program's exit calls failedLater then, at most once; it never waits.
    virtual bool start(const ShellCommand& command, FailedLater failedLater) = 0;
};

} // namespace tavrin
