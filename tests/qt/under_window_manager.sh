#!/usr/bin/env bash
# Runs a test on a virtual X server of its own, with a real window manager and real input
# (xdotool): under_window_manager.sh WINDOW_MANAGER TEST [ARGUMENT ...]
# The test learns which window manager it runs under from TAVRIN_WINDOW_MANAGER.
# Exits with 77 (skipped) when Xvfb, the window manager or xdotool is not installed.
set -euo pipefail
. "$(dirname "$0")/on_xvfb.sh"
manager=$1
shift

needed=(Xvfb xdotool xmessage setsid "$manager")
# xfwm4 keeps its settings in xfconf and KWin its shortcuts in KDE's global shortcut service,
# which they reach through a session bus.
case "$manager" in xfwm4 | kwin_x11) needed+=(dbus-run-session) ;; esac
needs "${needed[@]}"
on_own_xvfb "$manager" "$@"

# A home of its own, so that the window manager reads no user's settings and writes nowhere.
# It also marks every process the window manager starts, its session bus and whatever the bus
# starts for it (xfwm4's accessibility bus, KWin's shortcut service), even one that leaves the
# window manager's process group.
home=$(mktemp -d)
mkdir -m 700 "$home/runtime"
started_here() { grep -lsxz "HOME=$home" /proc/[0-9]*/environ | cut -d/ -f3 || true; }

# The window manager leads a process group of its own, which ends with the test, also when the
# test fails, times out or is stopped. What is still running a moment later left the group: it
# ends too, and the run fails.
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
# A second signal to stop (with-xvfb hands one on) does not stop the clean-up.
trap 'trap "" TERM INT HUP; exit 143' TERM INT HUP

environment=(HOME="$home" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb)
case "$manager" in
xfwm4) env "${environment[@]}" setsid dbus-run-session -- xfwm4 --compositor=off >/dev/null 2>&1 & ;;
kwin_x11) env "${environment[@]}" setsid dbus-run-session -- kwin_x11 --replace >/dev/null 2>&1 & ;;
*) env "${environment[@]}" setsid "$manager" >/dev/null 2>&1 & ;;
esac
wm=$!
# waits_for COMMAND ...: whether the command, tried again and again, succeeds within 20 seconds.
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

# The window manager is ready once it has taken over the screen (and says so on the root window,
# _NET_SUPPORTING_WM_CHECK) and then manages a window: it takes a probe window (xmessage, of
# x11-utils) and marks it as shown. A window mapped while the window manager is still starting
# may never be managed: the probe comes only after.
waits_for says_it_manages_the_screen || { echo "$manager did not take over the screen" >&2; exit 1; }
xmessage -title window-manager-probe probe >/dev/null 2>&1 &
probe=$!
waits_for manages_the_probe || { echo "$manager did not manage a window" >&2; exit 1; }
# KWin's keys come through KDE's global shortcut service, which starts with it: it is ready
# once its window menu opens on the probe.
if [ "$manager" = kwin_x11 ]; then
    xdotool search --name window-manager-probe windowactivate --sync >/dev/null 2>&1 || true
    # Alt+F3 opens the menu and, pressed again, closes it: each press is given three seconds to
    # show the menu before the next, so that a menu slow to come on a busy machine is not closed
    # again by the press after it.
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
# The test needs no session bus; without an address libdbus would look for one through the X
# server, and what that allocates is never freed (the sanitizer build reports it at exit).
# It ends well before CTest would stop the script, so that the script ends what it started; it
# runs in the background, so that a signal to stop reaches the script while it waits.
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent QT_QPA_PLATFORM=xcb \
    TAVRIN_WINDOW_MANAGER=$manager timeout --kill-after=5 120 "$@" <&0 &
test=$!
wait "$test"
