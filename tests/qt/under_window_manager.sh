#!/usr/bin/env bash
# Runs a test on its own virtual X server, with a real window manager and real input (xdotool):
#   under_window_manager.sh WINDOW_MANAGER TEST [ARGUMENT ...]
# The test finds the window manager's name in TAVRIN_WINDOW_MANAGER.
# Exits with 77 (skipped) when Xvfb, the window manager or xdotool is not installed.
set -euo pipefail
. "$(dirname "$0")/on_xvfb.sh"
manager=$1
shift

needed=(Xvfb xdotool xmessage setsid "$manager")
# xfwm4 reads its settings from xfconf and KWin its shortcuts from KDE's global shortcut
# service, both through a session bus.
case "$manager" in xfwm4 | kwin_x11) needed+=(dbus-run-session) ;; esac
needs "${needed[@]}"
on_own_xvfb "$manager" "$@"

# A private home, so the window manager reads no user's settings and writes nowhere else. It
# also marks every process started for the window manager (its session bus and what the bus
# starts, like xfwm4's accessibility bus or KWin's shortcut service), even ones that leave its
# process group.
home=$(mktemp -d)
mkdir -m 700 "$home/runtime"
started_here() { grep -lsxz "HOME=$home" /proc/[0-9]*/environ | cut -d/ -f3 || true; }

# The window manager leads its own process group, which ends with the test, even when the test
# fails, times out or is stopped. A marked process still running a moment later has left the
# group: it is ended too, and the run fails.
end_window_manager() {
    local status=$? left=()
    [ -z "$test" ] || kill -TERM "$test" 2>/dev/null || true
    [ -z "$wm" ] || kill -TERM -- "-$wm" 2>/dev/null || true
    for _ in $(seq 40); do
        mapfile -t left < <(started_here)
        [ ${#left[@]} -eq 0 ] && break
        sleep 0.05
    done
    if [ ${#left[@]} -gt 0 ]; then
        echo "still running after the test:" >&2
        ps -o pid=,args= -p "$(IFS=,; echo "${left[*]}")" >&2 || true
        kill -KILL "${left[@]}" 2>/dev/null || true
        status=1
    fi
    rm -rf "$home"
    exit "$status"
}
wm=''
test=''
trap end_window_manager EXIT
# A second stop signal (with-xvfb passes one on) must not interrupt the clean-up.
trap 'trap "" TERM INT HUP; exit 143' TERM INT HUP

environment=(HOME="$home" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb)
case "$manager" in
xfwm4) env "${environment[@]}" setsid dbus-run-session -- xfwm4 --compositor=off >/dev/null 2>&1 & ;;
kwin_x11) env "${environment[@]}" setsid dbus-run-session -- kwin_x11 --replace >/dev/null 2>&1 & ;;
*) env "${environment[@]}" setsid "$manager" >/dev/null 2>&1 & ;;
esac
wm=$!
# waits_for COMMAND ...: retries the command until it succeeds, for up to 20 seconds.
waits_for() {
    for _ in $(seq 400); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}
says_it_manages_the_screen() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
manages_the_probe() { xprop -name window-manager-probe WM_STATE 2>/dev/null | grep -q Normal; }
kwin_menu_shown() { xdotool search --onlyvisible --classname kwin_x11 >/dev/null 2>&1; }

# The window manager is ready once it owns the screen (_NET_SUPPORTING_WM_CHECK on the root
# window) and manages a probe window (xmessage, from x11-utils), marking it as shown. A window
# mapped while it is still starting may never be managed, so the probe comes only after.
waits_for says_it_manages_the_screen || { echo "$manager did not take over the screen" >&2; exit 1; }
xmessage -title window-manager-probe probe >/dev/null 2>&1 &
probe=$!
waits_for manages_the_probe || { echo "$manager did not manage a window" >&2; exit 1; }
# KWin's keys go through KDE's global shortcut service, which starts with it; it is ready once
# its window menu opens on the probe.
if [ "$manager" = kwin_x11 ]; then
    xdotool search --name window-manager-probe windowactivate --sync >/dev/null 2>&1 || true
    # Alt+F3 toggles the menu. Each press gets three seconds to show it before the next, so a
    # menu that is slow on a busy machine is not closed by the following press.
    opens_the_window_menu() {
        xdotool key alt+F3
        for _ in $(seq 60); do
            kwin_menu_shown && return 0
            sleep 0.05
        done
        return 1
    }
    no_kwin_menu_shown() { ! kwin_menu_shown; }
    opened=no
    for _ in $(seq 20); do
        if opens_the_window_menu; then opened=yes && break; fi
    done
    [ $opened = yes ] || { echo "KWin's window menu did not open" >&2; exit 1; }
    xdotool key Escape
    waits_for no_kwin_menu_shown || { echo "KWin's window menu did not close" >&2; exit 1; }
fi
kill "$probe" 2>/dev/null || true
wait "$probe" 2>/dev/null || true
# The test needs no session bus. Without an address, libdbus would look for one through the X
# server and never free what that allocates (the sanitizer build reports it at exit).
# The test's timeout is well below CTest's, so the script can clean up what it started. It runs
# in the background, so a stop signal reaches the script while it waits.
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent QT_QPA_PLATFORM=xcb \
    TAVRIN_WINDOW_MANAGER=$manager timeout --kill-after=5 120 "$@" <&0 &
test=$!
wait "$test"
