#include "window_manager_hints.h"

#include <QWidget>

#ifdef TAVRIN_WITH_XCB
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#endif

namespace tavrin {

#ifdef TAVRIN_WITH_XCB
namespace {

// The Motif window manager hints, as every X11 window manager reads them.
enum MotifHintFlags : std::uint32_t { functionsGiven = 1u << 0, decorationsGiven = 1u << 1 };
enum MotifFunctions : std::uint32_t { closeFunction = 1u << 5 };

xcb_atom_t atom(xcb_connection_t* connection, const char* name, std::uint16_t length) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t found = reply->atom;
    std::free(reply);
    return found;
}

} // namespace

void askForFixedPlace(QWidget& window) {
    // Other platforms may answer for X11 too (offscreen does), without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !window.isWindow())
        return;
    xcb_connection_t* connection = x11->connection();
    if (!connection)
        return;
    static constexpr char name[] = "_MOTIF_WM_HINTS";
    const xcb_atom_t motifHints = atom(connection, name, sizeof name - 1);
    if (motifHints == XCB_ATOM_NONE)
        return;
    // Flags, functions, decorations (none: the window has no frame), input mode, status.
    const std::array<std::uint32_t, 5> hints{functionsGiven | decorationsGiven, closeFunction, 0, 0,
                                             0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), motifHints,
                        motifHints, 32, hints.size(), hints.data());
    xcb_flush(connection);
}
#else
void askForFixedPlace(QWidget&) {}
#endif

} // namespace tavrin
