// Start-up benchmark of the Windows program under Wine: wall time from starting the .exe to its
// main window being mapped on the X server, beside the least Win32 programs with the same six
// controls, over many interleaved runs.
//   windows_startup_bench RUNS PROGRAM.exe LEAST.exe LEAST_THEMED.exe
// Run on $DISPLAY (a Xvfb of its own) with WINEPREFIX set and a Wine server kept running
// (tools/with-wine), so that no run pays for starting the server. Wine maps the windows of a
// prefix without a window manager as override-redirect windows, so a window counts by its
// title, not by how it is mapped.

#include "summary.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

class XConnection {
public:
    XConnection() : connection(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "windows_startup_bench: cannot connect to the X server\n");
            std::exit(1);
        }
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }
    ~XConnection() { xcb_disconnect(connection); }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    // Blocks until a window with this title is mapped directly under the root, for at most the
    // given time; false when none is.
    bool waitForMap(std::string_view title, std::chrono::seconds longest) {
        const auto end = Clock::now() + longest;
        while (Clock::now() < end) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                xcb_window_t window = XCB_NONE;
                if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    if (map->event == root)
                        window = map->window;
                }
                std::free(event);
                if (window != XCB_NONE && titleOf(window) == title)
                    return true;
            }
            if (xcb_connection_has_error(connection))
                return false;
            pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&descriptor, 1, 100);
        }
        return false;
    }

    // Drops what earlier runs left in the queue.
    void drain() {
        xcb_flush(connection);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            std::free(event);
    }

private:
    std::string titleOf(xcb_window_t window) {
        const xcb_get_property_cookie_t cookie = xcb_get_property(
            connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
        if (!reply)
            return {};
        const std::string title(static_cast<const char*>(xcb_get_property_value(reply)),
                                std::size_t(xcb_get_property_value_length(reply)));
        std::free(reply);
        return title;
    }

    xcb_connection_t* connection;
    xcb_window_t root;
};

struct Command {
    const char* name;
    const char* program; // a Windows program, started by Wine
    const char* title;   // of its main window
};

double runOnce(XConnection& x, const char* wine, const Command& command) {
    x.drain();
    char* argv[] = {const_cast<char*>(wine), const_cast<char*>(command.program), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    if (posix_spawn(&pid, wine, nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "windows_startup_bench: cannot start %s\n", wine);
        std::exit(1);
    }
    if (!x.waitForMap(command.title, std::chrono::seconds(30))) {
        std::fprintf(stderr, "windows_startup_bench: no window \"%s\" from %s\n", command.title,
                     command.program);
        kill(pid, SIGKILL);
        std::exit(1);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // The Wine server tidies up after the ended process; the next run should not pay for it.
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
    const char* wine = std::getenv("WINE") ? std::getenv("WINE") : "/usr/lib/wine/wine64";
    XConnection x;

    const Command commands[] = {
        {"einheitenumrechner.exe", argv[2], "Tavrin Einheitenumrechner"},
        {"least: six controls", argv[3], "Least Win32 window"},
        {"least: six controls, themed", argv[4], "Least Win32 window"},
    };
    constexpr std::size_t count = std::size(commands);
    // One unmeasured run each, so that all start from a warm file cache.
    for (const Command& command : commands)
        runOnce(x, wine, command);
    std::vector<double> samples[count];
    for (int i = 0; i < runs; ++i) // interleaved, so that drift in the machine hits all alike
        for (std::size_t c = 0; c < count; ++c)
            samples[c].push_back(runOnce(x, wine, commands[c]));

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
