// Start-up benchmark of the Windows program under Wine: wall time from starting the .exe until
// its main window is mapped on the X server, next to minimal Win32 programs with the same six
// controls, over many interleaved runs.
//   windows_startup_bench RUNS PROGRAM.exe LEAST.exe LEAST_THEMED.exe
// Needs $DISPLAY (its own Xvfb), WINEPREFIX, WINE naming Wine's program (tools/lib/wine-run --path)
// and a running Wine server (tools/lib/with-wine), so that no run pays for starting the server.
// Without a window manager Wine maps every window as override-redirect, so the main window is
// found by its title.

#include "summary.h"
#include "top_level_maps.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Waits until a window with this title is mapped, for at most the given time.
bool waitForMap(TopLevelMaps& maps, std::string_view title, std::chrono::seconds longest) {
    const auto end = Clock::now() + longest;
    while (const std::optional<TopLevelMaps::Mapped> mapped = maps.next(end))
        if (maps.titleOf(mapped->window) == title)
            return true;
    return false;
}

struct Command {
    const char* name;
    const char* program; // a Windows program, started by Wine
    const char* title;   // of its main window
};

double runOnce(TopLevelMaps& maps, const char* wine, const Command& command) {
    maps.drain();
    char* argv[] = {const_cast<char*>(wine), const_cast<char*>(command.program), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    if (posix_spawn(&pid, wine, nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "windows_startup_bench: cannot start %s\n", wine);
        std::exit(1);
    }
    if (!waitForMap(maps, command.title, std::chrono::seconds(30))) {
        std::fprintf(stderr, "windows_startup_bench: no window \"%s\" from %s\n", command.title,
                     command.program);
        kill(pid, SIGKILL);
        std::exit(1);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // Let the Wine server clean up after the process, so the next run does not pay for it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return ms;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: windows_startup_bench RUNS PROGRAM.exe LEAST.exe LEAST_THEMED.exe\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const char* wine = std::getenv("WINE");
    if (!wine) {
        std::fprintf(stderr, "windows_startup_bench: WINE names no Wine program\n");
        return 2;
    }
    TopLevelMaps maps("windows_startup_bench");

    const Command commands[] = {
        {"einheitenumrechner.exe", argv[2], "Tavrin Einheitenumrechner"},
        {"least: six controls", argv[3], "Least Win32 window"},
        {"least: six controls, themed", argv[4], "Least Win32 window"},
    };
    constexpr std::size_t count = std::size(commands);
    // One unmeasured run each, so that all start from a warm file cache.
    for (const Command& command : commands)
        runOnce(maps, wine, command);
    std::vector<double> samples[count];
    for (int i = 0; i < runs; ++i) // interleaved, so machine drift affects all equally
        for (std::size_t c = 0; c < count; ++c)
            samples[c].push_back(runOnce(maps, wine, commands[c]));

    std::printf("%d runs each, under Wine\n", runs);
    Summary summaries[count];
    for (std::size_t c = 0; c < count; ++c) {
        summaries[c] = summarise(samples[c]);
        std::printf("%-28s start to map: median %6.1f ms (%6.1f to %6.1f)\n", commands[c].name,
                    summaries[c].median, summaries[c].low, summaries[c].high);
    }
    for (std::size_t c = 1; c < count; ++c)
        std::printf("against %-28s time %.2f x\n", commands[c].name,
                    summaries[0].median / summaries[c].median);
    return 0;
}
