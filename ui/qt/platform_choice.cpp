#include "platform_choice.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QtGlobal>

#include <algorithm>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <sys/stat.h>
#endif

namespace tavrin {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
namespace {

bool set(const char* variable) { return !qEnvironmentVariableIsEmpty(variable); }

// Looks for the Wayland socket where libwayland does, without connecting. Without
// XDG_RUNTIME_DIR (e.g. after sudo) libwayland would fail and also print an English error,
// bypassing Qt's messages.
bool waylandSocketFound() {
    QByteArray socket = qgetenv("WAYLAND_DISPLAY");
    if (socket.isEmpty())
        socket = "wayland-0";
    if (!socket.startsWith('/')) {
        const QByteArray runtimeDirectory = qgetenv("XDG_RUNTIME_DIR");
        if (!runtimeDirectory.startsWith('/'))
            return false;
        socket = runtimeDirectory + '/' + socket;
    }
    struct stat found {};
    return stat(socket.constData(), &found) == 0 && S_ISSOCK(found.st_mode);
}

// Qt's Wayland platforms ("wayland", "wayland-egl", ...), with or without arguments after ':'.
bool isWayland(const QByteArray& platform) { return platform.toLower().startsWith("wayland"); }

} // namespace

std::optional<PlatformChoice> choosePlatforms() {
    const QByteArray named = qgetenv("QT_QPA_PLATFORM");
    if (!named.isEmpty()) {
        // Qt skips empty names in the list.
        const QByteArrayList platforms = named.split(';');
        const auto waylandOrNone = [](const QByteArray& platform) {
            return platform.isEmpty() || isWayland(platform);
        };
        if (std::all_of(platforms.begin(), platforms.end(), waylandOrNone) && !waylandSocketFound())
            return std::nullopt;
        return PlatformChoice{.platforms = named.toStdString(), .asOption = false};
    }
    std::string platforms;
    if (set("DISPLAY"))
        platforms = "xcb";
    if (set("WAYLAND_DISPLAY") && waylandSocketFound())
        platforms += platforms.empty() ? "wayland" : ";wayland";
    if (platforms.empty())
        return std::nullopt;
    return PlatformChoice{.platforms = platforms, .asOption = true};
}
#else
std::optional<PlatformChoice> choosePlatforms() {
    return PlatformChoice{.platforms = qgetenv("QT_QPA_PLATFORM").toStdString(), .asOption = false};
}
#endif

} // namespace tavrin
