// What Qt says while it starts its platform, held back until it has started one. Where it can
// start none, Qt says so in English, advises reinstalling the program and aborts; the program
// says instead in one German line on standard error why it cannot open its windows, and ends
// with status 1. Where Qt starts another platform than the first it was given (a DISPLAY that
// names no running X server beside a Wayland compositor), what it said in English of those
// before gives way to one German line too.
#pragma once

#include <string>
#include <string_view>

namespace tavrin {

// Watches the construction of the application: made just before it, ended just after. One at
// a time.
class PlatformStartWatch {
public:
    // `platforms`: those Qt tries, as QT_QPA_PLATFORM names them ("xcb;wayland").
    explicit PlatformStartWatch(std::string platforms);
    ~PlatformStartWatch();
    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;

    // Qt has started its platform: what it said meanwhile goes on to where it would have gone.
    void end();

private:
    bool watching = true;
};

// The line for a platform Qt does not have.
std::string unknownPlatformMessage(std::string_view platform);

// The line for a platform Qt could not start (`unknown`: has no plug-in for), where it then
// started another of those it was given: "Keine Verbindung zur X-Anzeige „:1“; die Fenster
// öffnen sich unter Wayland."
std::string fallbackMessage(std::string_view failed, std::string_view started, bool unknown);

} // namespace tavrin
