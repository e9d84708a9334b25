// A command for the About window's links, and the interface that starts one. Plain C++, so
// the window description can say what a link starts without any toolkit or system headers.
#pragma once

#include <functional>
#include <string>

namespace tavrin {

// The window style asked of the started program: SW_SHOWMINIMIZED (minimized, with focus).
inline constexpr int minimizedWithFocus = 2;

struct ShellCommand {
    std::string program;  // UTF-8; a bare name is looked up in the system folder
    std::string argument; // UTF-8; always passed as one argument, whatever it holds
    int windowStyle = minimizedWithFocus;

    friend bool operator==(const ShellCommand&, const ShellCommand&) = default;
};

class Launcher {
public:
    // Called on the UI thread when a command that started fails soon after.
    using FailedLater = std::function<void()>;

    virtual ~Launcher() = default;
    // False when the command could not be started. A launcher that learns of a failure only
    // later, from the program's exit, calls failedLater at most once. It never blocks.
    virtual bool start(const ShellCommand& command, FailedLater failedLater) = 0;
};

} // namespace tavrin
