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
# The window manager is running once it has taken the root window's substructure.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
# The test needs no session bus; without an address libdbus would look for one through the X
# server, and what that allocates is never freed (the sanitizer build reports it at exit).
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent QT_QPA_PLATFORM=xcb "$@"
