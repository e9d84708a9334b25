#!/usr/bin/env bash
# Runs a test on a virtual X server of its own, with a real window manager and real input
# (xdotool): under_window_manager.sh WINDOW_MANAGER TEST [ARGUMENT ...]
# Exits with 77 (skipped) when Xvfb, the window manager or xdotool is not installed.
set -euo pipefail
tools=$(dirname "$0")/../../tools
manager=$1
shift

needed=(Xvfb xdotool "$manager")
# xfwm4 keeps its settings in xfconf, which it reaches through a session bus.
[ "$manager" = xfwm4 ] && needed+=(dbus-run-session)
for program in "${needed[@]}"; do
    if ! command -v "$program" >/dev/null; then
        echo "SKIP: $program is not installed"
        exit 77
    fi
done

if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec "$tools/with-xvfb" "$0" "$manager" "$@"
fi

# A home of its own, so that the window manager reads no user's settings and writes nowhere.
home=$(mktemp -d)
trap 'kill "$wm" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$home"' EXIT
case "$manager" in
xfwm4) HOME=$home dbus-run-session -- xfwm4 --compositor=off >/dev/null 2>&1 & ;;
*) HOME=$home "$manager" >/dev/null 2>&1 & ;;
esac
wm=$!
# The window manager is ready once it manages a window: it takes a probe window (xmessage, of
# x11-utils) and marks it as shown. A window mapped before that might never be managed.
xmessage -title window-manager-probe probe >/dev/null 2>&1 &
probe=$!
for _ in $(seq 200); do
    xprop -name window-manager-probe WM_STATE 2>/dev/null | grep -q Normal && break
    sleep 0.05
done
kill "$probe" 2>/dev/null || true
wait "$probe" 2>/dev/null || true
# The test needs no session bus; without an address libdbus would look for one through the X
# server, and what that allocates is never freed (the sanitizer build reports it at exit).
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent QT_QPA_PLATFORM=xcb "$@"
