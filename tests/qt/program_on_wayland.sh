#!/usr/bin/env bash
# The real program with a Wayland compositor (headless weston) and an X server (Xvfb):
# - with both, it opens its windows on X11, where the About window keeps its fixed place;
# - with Wayland alone, or a DISPLAY that names no X server, it shows its main window on Wayland;
# - QT_QPA_PLATFORM, if the user sets it, wins.
# Whether a window is on Wayland shows in the protocol traffic (WAYLAND_DEBUG).
#   program_on_wayland.sh PROGRAM WINDOW_PLACES
# Exits with 77 (skipped) when weston, Xvfb, Qt's Wayland platform or a tool is missing.
set -euo pipefail
. "$(dirname "$0")/on_xvfb.sh"
program=$1
eval "$("$2")" # the described places of what is clicked, in pixels

needs weston Xvfb xwininfo xdotool
on_own_xvfb "$@"

# weston runs in its own runtime folder and its own process group, with the clients it starts
# (desktop shell, keyboard); they all end together, as does the program if running.
runtime=$(mktemp -d)
started=
end() {
    [ -z "$started" ] || kill "$started" 2>/dev/null || true
    kill -- -"$weston" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap end EXIT
set -m
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=tavrin-test \
    --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston=$!
set +m
for _ in $(seq 200); do
    [ -S "$runtime/tavrin-test" ] && break
    sleep 0.05
done
[ -S "$runtime/tavrin-test" ] || { cat "$runtime/weston.log" >&2; echo "weston did not start" >&2; exit 1; }

# start [VARIABLE=VALUE ...]: starts the program with both displays set, plus the variables.
start() {
    trace="$runtime/trace-$RANDOM"
    env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=tavrin-test WAYLAND_DEBUG=client "$@" \
        "$program" 2>"$trace" &
    started=$!
}

stop() {
    kill "$started"
    wait "$started" 2>/dev/null || true
    started=
}

# Whether the compositor showed the main window: a toplevel with the window's title whose
# surface gets a buffer after the compositor configured it.
shown_on_wayland() {
    local toplevel xdg_surface surface configured
    toplevel=$(sed -n 's/.*-> \(xdg_toplevel@[0-9]*\)\.set_title("Tavrin Einheitenumrechner")$/\1/p' \
               "$trace" | head -n 1)
    [ -n "$toplevel" ] || return 1
    xdg_surface=$(sed -n "s/.*-> \(xdg_surface@[0-9]*\)\.get_toplevel(new id $toplevel)\$/\1/p" \
                  "$trace" | head -n 1)
    [ -n "$xdg_surface" ] || return 1
    surface=$(sed -n "s/.*get_xdg_surface(new id $xdg_surface, \(wl_surface@[0-9]*\))\$/\1/p" \
              "$trace" | head -n 1)
    configured=$(grep -n "] $xdg_surface\.configure(" "$trace" | head -n 1 | cut -d: -f1)
    [ -n "$surface" ] && [ -n "$configured" ] || return 1
    tail -n +"$configured" "$trace" | grep -q -- "-> $surface\.attach(wl_buffer@"
}

wait_until_shown_on_wayland() {
    for _ in $(seq 200); do
        shown_on_wayland && return 0
        kill -0 "$started" 2>/dev/null || break
        sleep 0.05
    done
    return 1
}

# The first mapped top-level X window with the given title, if any.
shown_on_x() {
    local window
    for window in $(xwininfo -root -children | sed -n "s/^ *\(0x[0-9a-f]*\) \"$1\": .*/\1/p"); do
        if xwininfo -id "$window" | grep -q 'Map State: IsViewable'; then
            echo "$window"
            return
        fi
    done
}

fail() {
    echo "FAIL $1" >&2
    [ ! -s "$trace" ] || tail -n 20 "$trace" >&2
    exit 1
}

# Both displays present: the windows open on X11, and the program never connects to the
# compositor.
start
main=$("$tools/wait-for-window" "Tavrin Einheitenumrechner") || fail "both there: no main window on X"
# "Über dieses Programm" spans the bottom of the main window. A click before the window takes
# input is lost, so click again until the About window shows.
about=
for _ in $(seq 20); do
    xdotool mousemove --window "$main" "$button_x" "$button_y" click 1
    for _ in $(seq 10); do
        about=$(shown_on_x "Tavrin Einheitenumrechner Beta")
        [ -z "$about" ] || break 2
        sleep 0.05
    done
done
[ -n "$about" ] || fail "both there: no About window on X"
place=$(xwininfo -id "$about" | sed -n 's/^ *Absolute upper-left [XY]: *//p' | paste -sd,)
[ "$place" = "$about_left,$about_top" ] ||
    fail "both there: the About window stands at $place, not at $about_left,$about_top"
! grep -q 'wl_display@' "$trace" || fail "both there: the program spoke with the compositor"
stop
echo "PASS both there: main window $main and the About window at $place on X ($DISPLAY)"

# Wayland alone: the main window shows there, and the program keeps running.
DISPLAY= start
if ! wait_until_shown_on_wayland; then
    if grep -q '^Einheitenumrechner: Unbekannte grafische Plattform „wayland“.$' "$trace"; then
        echo "SKIP: Qt has no Wayland platform here (qt6-wayland)"
        exit 77
    fi
    fail "Wayland alone: the main window was not shown"
fi
sleep 0.3
kill -0 "$started" 2>/dev/null || fail "Wayland alone: the program ended"
stop
echo "PASS Wayland alone: the main window is shown by weston"

# A DISPLAY with no X server, plus the compositor: the windows open on Wayland, and the only
# thing on standard error (apart from libwayland's trace lines, which start with "[") is one
# German line.
dead=4711
while [ -e "/tmp/.X11-unix/X$dead" ]; do dead=$((dead + 1)); done
start DISPLAY=":$dead"
wait_until_shown_on_wayland || fail "a dead DISPLAY: the main window was not shown on Wayland"
said=$(grep -v '^\[' "$trace" || true)
expected="Einheitenumrechner: Keine Verbindung zur X-Anzeige „:$dead“; die Fenster öffnen sich unter Wayland."
[ "$said" = "$expected" ] || fail "a dead DISPLAY: standard error is not the one German line but:
$said"
stop
echo "PASS a dead DISPLAY: the main window is shown by weston, with one German line"

# The reverse, as a user might set it up: no compositor at WAYLAND_DISPLAY, but an X server.
start QT_QPA_PLATFORM="wayland;xcb" WAYLAND_DISPLAY=tavrin-nobody
"$tools/wait-for-window" "Tavrin Einheitenumrechner" >/dev/null ||
    fail "no compositor: no main window on X"
said=$(grep -v '^\[' "$trace" || true)
expected="Einheitenumrechner: Keine Verbindung zum Wayland-Compositor „tavrin-nobody“; die Fenster öffnen sich unter X11."
[ "$said" = "$expected" ] || fail "no compositor: standard error is not the one German line but:
$said"
stop
echo "PASS no compositor at WAYLAND_DISPLAY: the main window is on X, with one German line"

# The user's platform wins: Wayland although X11 is there.
start QT_QPA_PLATFORM=wayland
wait_until_shown_on_wayland || fail "QT_QPA_PLATFORM=wayland: the main window was not shown on Wayland"
[ -z "$(shown_on_x "Tavrin Einheitenumrechner")" ] ||
    fail "QT_QPA_PLATFORM=wayland: a window of the program is on X"
stop
echo "PASS QT_QPA_PLATFORM=wayland: the main window is on Wayland, none on X"
