// Holds back Qt's messages while it starts its platform.
// - If no platform starts, Qt would print English advice to reinstall and abort. Instead the
//   program prints one German line on standard error and exits with status 1.
// - If Qt falls back to a later platform (e.g. DISPLAY names no running X server but a Wayland
//   compositor runs), its English messages about the failed ones become one German line.
#pragma once

#include <string>
#include <string_view>

namespace tavrin {

// Create just before constructing the application and end() just after. Only one at a time.
class PlatformStartWatch {
public:
    // `platforms`: those Qt tries, in QT_QPA_PLATFORM form ("xcb;wayland").
    explicit PlatformStartWatch(std::string platforms);
    ~PlatformStartWatch();
    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;

    // Qt has started its platform: passes the held messages on to where they would have gone.
    void end();

private:
    bool watching = true;
};

// The line for a platform Qt has no plug-in for.
std::string unknownPlatformMessage(std::string_view platform);

// The line when Qt could not start `failed` (`unknown`: no plug-in for it) and started another:
// "Keine Verbindung zur X-Anzeige „:1“; die Fenster öffnen sich unter Wayland."
std::string fallbackMessage(std::string_view failed, std::string_view started, bool unknown);

} // namespace tavrin
