// An X connection for the start-up benchmarks that reports each window mapped directly under
// the root: the moment a program's main window counts as shown.
#pragma once

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

class TopLevelMaps {
public:
    using Clock = std::chrono::steady_clock;

    struct Mapped {
        xcb_window_t window;
        bool overrideRedirect;
    };

    // `benchmark` names the program in the error when no X server can be reached.
    explicit TopLevelMaps(const char* benchmark) : connection(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "%s: cannot connect to the X server\n", benchmark);
            std::exit(1);
        }
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }
    ~TopLevelMaps() { xcb_disconnect(connection); }
    TopLevelMaps(const TopLevelMaps&) = delete;
    TopLevelMaps& operator=(const TopLevelMaps&) = delete;

    // Drops what earlier runs left in the queue.
    void drain() {
        xcb_flush(connection);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            std::free(event);
    }

    // The next window mapped under the root, as soon as it is mapped. None when the time runs
    // out or the X server is gone.
    std::optional<Mapped> next(Clock::time_point end) {
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                std::optional<Mapped> mapped;
                if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    if (map->event == root)
                        mapped = Mapped{map->window, map->override_redirect != 0};
                }
                std::free(event);
                if (mapped)
                    return mapped;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (xcb_connection_has_error(connection) || left.count() <= 0)
                return std::nullopt;
            pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&descriptor, 1, int(std::min<long long>(left.count(), 1000)));
        }
    }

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

private:
    xcb_connection_t* connection;
    xcb_window_t root;
};
