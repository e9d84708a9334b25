#include "display_check.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef TAVRIN_WITH_XCB
#include <xcb/xcb.h>
#endif

namespace tavrin {
namespace {

bool set(const char* variable) { return !qEnvironmentVariableIsEmpty(variable); }

// An X server that takes the connection, not only a DISPLAY that names one.
bool xServerFound() {
    if (!set("DISPLAY"))
        return false;
#ifdef TAVRIN_WITH_XCB
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
#else
    return true;
#endif
}

} // namespace

bool graphicalDisplayFound() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) // Qt takes Wayland where there is a compositor, X11 else
        return set("WAYLAND_DISPLAY") || xServerFound();
    if (platform == "xcb")
        return xServerFound();
    // Wayland's own default socket, another platform, or a list Qt falls back through.
    return true;
#else
    return true;
#endif
}

} // namespace tavrin
