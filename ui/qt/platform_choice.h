// Chooses Qt's platform before Qt starts. On Linux, Qt would pick Wayland whenever a compositor
// is named, even with an X server present, and without any display it aborts with advice to
// reinstall the program.
#pragma once

#include <optional>
#include <string>

namespace tavrin {

struct PlatformChoice {
    // Platforms for Qt to try in order, as -platform and QT_QPA_PLATFORM take them:
    // "xcb;wayland".
    std::string platforms;
    // Whether to pass them to Qt as -platform. False when the user set QT_QPA_PLATFORM (Qt
    // reads it itself) and where Qt chooses (systems without X11 and Wayland).
    bool asOption = false;
};

// Unless the user names a platform, X11 comes before Wayland: under X11 the About window keeps
// its fixed place, while a Wayland compositor places every window itself and lets the user move
// it. std::nullopt when Qt would find no display at all: none in the environment, or only
// Wayland named and no compositor socket.
std::optional<PlatformChoice> choosePlatforms();

// The line printed on standard error when the program ends for lack of a display.
inline constexpr char noDisplayMessage[] = "Einheitenumrechner: Keine grafische Anzeige gefunden.";

} // namespace tavrin
