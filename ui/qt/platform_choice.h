// Which of Qt's platforms the program's windows open on, chosen before Qt starts one: on Linux,
// Qt takes Wayland wherever a compositor is named, even where an X server is there too, and
// without any display it aborts with a message about reinstalling the program.
#pragma once

#include <optional>
#include <string>

namespace tavrin {

struct PlatformChoice {
    // Qt's platforms in the order it is to try them, ';' between them, as its -platform option
    // and QT_QPA_PLATFORM take them: "xcb;wayland".
    std::string platforms;
    // Whether the program hands them to Qt as its -platform option. Not where the user names
    // them in QT_QPA_PLATFORM, which Qt reads itself and which wins, nor where Qt is left its
    // own choice (on platforms without X11 and Wayland).
    bool asOption = false;
};

// Where the user names no platform: the X server before a Wayland compositor, since under X11
// the About window keeps its place and cannot be moved, while a compositor places every window
// itself and lets the user move it; Wayland alone where it is the only display. std::nullopt
// where Qt would find no display for any of the platforms: none named in the environment, or
// only Wayland ones and no compositor's socket.
std::optional<PlatformChoice> choosePlatforms();

// The one line the program says on standard error before it ends for want of a display.
inline constexpr char noDisplayMessage[] = "Einheitenumrechner: Keine grafische Anzeige gefunden.";

} // namespace tavrin
