#include "window_manager_hints.h"

#include <QWidget>

#ifdef TAVRIN_WITH_XCB
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#endif

namespace tavrin {

#ifdef TAVRIN_WITH_XCB
namespace {

// The Motif window manager hints, which every X11 window manager reads.
enum MotifHintFlags : std::uint32_t { functionsGiven = 1u << 0, decorationsGiven = 1u << 1 };
enum MotifFunctions : std::uint32_t { closeFunction = 1u << 5 };

template <typename Reply> std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply) {
    return {reply, &std::free};
}

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property's value as bytes; empty if the window has none of that type.
std::string property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                     xcb_atom_t type) {
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 64), nullptr));
    if (!reply || reply->type != type)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            std::size_t(xcb_get_property_value_length(reply.get()))};
}

// The running window manager's name ("KWin", "Openbox", ...), read from the window that the
// root's _NET_SUPPORTING_WM_CHECK points to; empty if there is none.
std::string windowManagerName(xcb_connection_t* connection, xcb_window_t window) {
    const auto geometry =
        owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry)
        return {};
    const std::string check = property(
        connection, geometry->root, atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() != sizeof(xcb_window_t))
        return {};
    xcb_window_t manager;
    check.copy(reinterpret_cast<char*>(&manager), sizeof manager);
    return property(connection, manager, atom(connection, "_NET_WM_NAME"),
                    atom(connection, "UTF8_STRING"));
}

} // namespace

void askForFixedPlace(QWidget& window) {
    // Other platforms (e.g. offscreen) may return the X11 interface too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !window.isWindow())
        return;
    xcb_connection_t* connection = x11->connection();
    if (!connection)
        return;
    const xcb_window_t id = xcb_window_t(window.winId());
    const xcb_atom_t motifHints = atom(connection, "_MOTIF_WM_HINTS");
    const xcb_atom_t windowType = atom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const std::array<xcb_atom_t, 2> skipped{atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                            atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    const std::array needed{motifHints, windowType, state, skipped[0], skipped[1]};
    if (std::ranges::find(needed, xcb_atom_t(XCB_ATOM_NONE)) != needed.end())
        return;
    // Flags, functions, decorations (none: the window has no frame), input mode, status.
    const std::array<std::uint32_t, 5> hints{functionsGiven | decorationsGiven, closeFunction, 0, 0,
                                             0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motifHints, motifHints, 32,
                        hints.size(), hints.data());
    // KWin reads the Motif functions only for a window without a window type, so remove the
    // type; the window is then a dialog of its main window. The skip-taskbar and skip-pager
    // states below replace what the tool window type said (Qt adds its own states before
    // mapping). Openbox deliberately ignores Motif's minimize and lets the window menu minimize
    // anything but menus and toolbars, so make it a toolbar. Openbox treats a toolbar like a
    // tool window: kept above its main window, focused when shown or clicked.
    const std::string manager = windowManagerName(connection, id);
    if (manager == "KWin") {
        xcb_delete_property(connection, id, windowType);
    } else if (manager == "Openbox") {
        const xcb_atom_t toolbar = atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR");
        if (toolbar != XCB_ATOM_NONE)
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, windowType, XCB_ATOM_ATOM,
                                32, 1, &toolbar);
    }
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32,
                        skipped.size(), skipped.data());
    xcb_flush(connection);
}
#else
void askForFixedPlace(QWidget&) {}
#endif

} // namespace tavrin
