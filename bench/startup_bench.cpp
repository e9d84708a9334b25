// Start-up benchmark: wall time from starting a program until its first top-level window is
// mapped on the X server, and its resident memory once settled, over many runs.
//   startup_bench RUNS PROGRAM FLOOR_PROGRAM SIX_CONTROLS_PROGRAM [ROUNDS]
// Runs the program and three floors in turn on $DISPLAY (ideally Xvfb, no window manager):
// FLOOR_PROGRAM bare (an empty window) and with --text (Hello world), and the six controls as
// plain Qt widgets. Prints the median and spread of each, and the program's ratio to each floor.
// With several rounds it also prints the median ratio: one round's ratio varies by a few per
// cent with machine noise.

#include "summary.h"
#include "top_level_maps.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double milliseconds;
    double residentMiB;
};

// VmRSS of the process, in MiB.
double residentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

struct Command {
    const char* name;
    const char* program;
    const char* argument; // or null
};

Sample runOnce(TopLevelMaps& maps, const Command& command) {
    maps.drain();
    char* argv[] = {const_cast<char*>(command.program), const_cast<char*>(command.argument),
                    nullptr};
    const char* program = command.program;
    pid_t pid = 0;
    const auto start = Clock::now();
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "startup_bench: cannot start %s\n", program);
        std::exit(1);
    }
    // Skip override-redirect windows (menus, tooltips): the main window is an ordinary one.
    std::optional<TopLevelMaps::Mapped> mapped;
    do
        mapped = maps.next(Clock::time_point::max());
    while (mapped && mapped->overrideRedirect);
    if (!mapped) {
        std::fprintf(stderr, "startup_bench: lost the X server\n");
        std::exit(1);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Resident memory once the first paint and the event loop have settled.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const double rss = residentMiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return {ms, rss};
}

struct Result {
    Summary time, memory;
};

Result print(const char* name, const std::vector<Sample>& samples) {
    std::vector<double> ms, mib;
    for (const Sample& s : samples) {
        ms.push_back(s.milliseconds);
        mib.push_back(s.residentMiB);
    }
    const Result r{summarise(ms), summarise(mib)};
    std::printf("%-26s start to map: median %5.1f ms (%5.1f to %5.1f)   resident: median %5.1f "
                "MiB (%4.1f to %4.1f)\n",
                name, r.time.median, r.time.low, r.time.high, r.memory.median, r.memory.low,
                r.memory.high);
    return r;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 5 && argc != 6) {
        std::fprintf(
            stderr,
            "usage: startup_bench RUNS PROGRAM FLOOR_PROGRAM SIX_CONTROLS_PROGRAM [ROUNDS]\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const int rounds = argc == 6 ? std::max(1, std::atoi(argv[5])) : 1;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // Without XDG_RUNTIME_DIR (as root, say) Qt warns on every start: give all runs the same one.
    char runtimeDirectory[] = "/tmp/startup-bench-XXXXXX";
    if (!std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtimeDirectory))
        setenv("XDG_RUNTIME_DIR", runtimeDirectory, 1);
    TopLevelMaps maps("startup_bench");

    const Command commands[] = {
        {"einheitenumrechner", argv[2], nullptr},
        {"floor: empty window", argv[3], nullptr},
        {"floor: Hello world", argv[3], "--text"},
        {"floor: six controls", argv[4], nullptr},
    };
    constexpr std::size_t count = std::size(commands);
    // One unmeasured run each, so that all start from a warm file cache.
    for (const Command& command : commands)
        runOnce(maps, command);
    std::vector<double> ratios[count];
    for (int round = 1; round <= rounds; ++round) {
        std::vector<Sample> samples[count];
        for (int i = 0; i < runs; ++i) // interleaved, so machine drift affects all equally
            for (std::size_t c = 0; c < count; ++c)
                samples[c].push_back(runOnce(maps, commands[c]));

        std::printf("round %d of %d, %d runs each\n", round, rounds, runs);
        Result results[count];
        for (std::size_t c = 0; c < count; ++c)
            results[c] = print(commands[c].name, samples[c]);
        for (std::size_t c = 1; c < count; ++c) {
            ratios[c].push_back(results[0].time.median / results[c].time.median);
            std::printf("against %-24s time %.2f x, resident memory %+.1f MiB\n", commands[c].name,
                        ratios[c].back(), results[0].memory.median - results[c].memory.median);
        }
    }
    if (rounds > 1) {
        std::printf("over %d rounds\n", rounds);
        for (std::size_t c = 1; c < count; ++c) {
            const Summary r = summarise(ratios[c]);
            std::printf("against %-24s time: median %.2f x (%.2f to %.2f)\n", commands[c].name,
                        r.median, r.low, r.high);
        }
    }
    if (runtimeDirectory[std::strlen(runtimeDirectory) - 1] != 'X')
        rmdir(runtimeDirectory);
    return 0;
}
