#!/usr/bin/env bash
# The real program on a real X server under a light and a dark desktop theme: GTK's Adwaita and
# Adwaita dark, which Qt follows through its GTK platform theme, and Qt's own light default. In
# both windows each text on a background the program fixes reads (4.5 : 1 at least), and every
# other control follows the theme; so does the mark of a list whose text names no unit, against
# the list's field. text_contrast measures the windows as the screen shows them.
#   program_under_themes.sh PROGRAM TEXT_CONTRAST WINDOW_PLACES
# Exits with 77 (skipped) where there is no Xvfb, xdotool or xwininfo.
set -euo pipefail
. "$(dirname "$0")/on_xvfb.sh"
program=$1
measure=$2
eval "$("$3")" # where the windows' descriptions put what is clicked, in pixels

needs Xvfb xdotool xwininfo
on_own_xvfb "$@"

started=
failed=0
trap '[ -z "$started" ] || kill "$started" 2>/dev/null || true' EXIT

# Both windows under one theme: check THEME(light|dark) ENV-ARGUMENT ...
check() {
    local theme=$1
    shift
    echo "--- $theme: $*"
    env -u QT_QPA_PLATFORMTHEME -u GTK_THEME -u QT_STYLE_OVERRIDE QT_QPA_PLATFORM=xcb "$@" \
        "$program" 2>/dev/null &
    started=$!
    local main
    main=$("$tools/wait-for-window" "Tavrin Einheitenumrechner")
    "$measure" Form1 "$main" "$theme" || failed=1
    # A text in the source list that names no unit: its mark reads as the field's text reads;
    # and it goes with a unit again.
    "$measure" Mark "$main" none || failed=1
    xdotool mousemove --window "$main" "$source_x" "$source_y" click 1 key ctrl+a type xyz
    "$measure" Mark "$main" shown || failed=1
    xdotool key ctrl+a type Km
    "$measure" Mark "$main" none || failed=1
    # "Über dieses Programm" spans the bottom of the window; the About window stands where the
    # program puts it, since no window manager runs here.
    xdotool mousemove --window "$main" "$button_x" "$button_y" click 1
    local about=
    for _ in $(seq 100); do
        about=$(xwininfo -root -tree | grep -E " ${about_width}x${about_height}\+${about_left}\+${about_top} " || true)
        [ -n "$about" ] && break
        sleep 0.05
    done
    [ -n "$about" ] || { echo "no About window" >&2; return 1; }
    "$measure" Uberf "$theme" || failed=1
    kill "$started"
    wait "$started" 2>/dev/null || true
    started=
}

check light
check light QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita
check dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
exit "$failed"
