#!/usr/bin/env bash
# The real program on a real X server under light and dark themes: GTK's Adwaita and Adwaita
# dark (Qt follows them through its GTK platform theme), and Qt's own light default.
# - In both windows, text on a fixed background has at least 4.5 : 1 contrast, and every other
#   control follows the theme, as does the no-unit mark against its field (text_contrast).
# - The output box shows each longest text whole, typed and clicked as a user does, under these
#   themes, GTK's high-contrast ones, and at 125 %, 150 % and 200 % (output_ink).
#   program_under_themes.sh PROGRAM TEXT_CONTRAST WINDOW_PLACES OUTPUT_INK
# Exits with 77 (skipped) without Xvfb, xdotool or xwininfo.
set -euo pipefail
. "$(dirname "$0")/on_xvfb.sh"
program=$1
measure=$2
eval "$("$3")" # the described places of what is clicked, in pixels
output_ink=$4

needs Xvfb xdotool xwininfo
on_own_xvfb "$@"

started=
failed=0
shots=$(mktemp -d)
trap '[ -z "$started" ] || kill "$started" 2>/dev/null || true; rm -rf "$shots"' EXIT

# Starts the program with ENV-ARGUMENT ...; sets `main` to its main window once it shows.
main=
start() {
    env -u QT_QPA_PLATFORMTHEME -u GTK_THEME -u QT_STYLE_OVERRIDE QT_QPA_PLATFORM=xcb "$@" \
        "$program" 2>/dev/null &
    started=$!
    main=$("$tools/wait-for-window" "Tavrin Einheitenumrechner")
}

stop() {
    kill "$started"
    wait "$started" 2>/dev/null || true
    started=
}

# Clicks the main window at X Y (pixels at 100 %) on a screen at SCALE.
click_at() {
    local main=$1 scale=$2 x=$3 y=$4
    xdotool mousemove --window "$main" "$(awk "BEGIN { print int($x * $scale) }")" \
        "$(awk "BEGIN { print int($y * $scale) }")" click 1
}

# Converts the longest texts and reads the output box: check_output SCALE ENV-ARGUMENT ...
check_output() {
    local scale=$1
    shift
    echo "--- output box at $scale: $*"
    start QT_SCALE_FACTOR="$scale" "$@"
    "$output_ink" "$main" "$scale" "$shots/0.png" || failed=1
    local shot=0 input source target written
    while IFS=$'\t' read -r input source target written; do
        # Type into the input box and both lists' fields, then click the label.
        click_at "$main" "$scale" "$input_x" "$input_y"
        # Typed from a file, so a text starting with a minus sign is not taken as an option.
        xdotool key ctrl+a
        printf '%s' "$input" | xdotool type --delay 1 --file -
        click_at "$main" "$scale" "$source_x" "$source_y"
        xdotool key ctrl+a type "$source"
        click_at "$main" "$scale" "$target_x" "$target_y"
        xdotool key ctrl+a type "$target"
        click_at "$main" "$scale" "$convert_x" "$convert_y"
        echo "$written:"
        "$output_ink" "$main" "$scale" "$shots/$((shot + 1)).png" "$shots/$shot.png" || failed=1
        shot=$((shot + 1))
    done < <("$output_ink" inputs)
    stop
}

# Checks both windows under one theme: check THEME(light|dark) ENV-ARGUMENT ...
check() {
    local theme=$1
    shift
    echo "--- $theme: $*"
    start "$@"
    "$measure" Form1 "$main" "$theme" || failed=1
    # A text in the source list that names no unit: its mark is as readable as the field's
    # text, and it goes away with a unit again.
    "$measure" Mark "$main" none || failed=1
    xdotool mousemove --window "$main" "$source_x" "$source_y" click 1 key ctrl+a type xyz
    "$measure" Mark "$main" shown || failed=1
    xdotool key ctrl+a type Km
    "$measure" Mark "$main" none || failed=1
    # "Über dieses Programm" spans the bottom of the window; with no window manager here, the
    # About window is at the program's fixed place.
    xdotool mousemove --window "$main" "$button_x" "$button_y" click 1
    local about=
    for _ in $(seq 100); do
        about=$(xwininfo -root -tree | grep -E " ${about_width}x${about_height}\+${about_left}\+${about_top} " || true)
        [ -n "$about" ] && break
        sleep 0.05
    done
    [ -n "$about" ] || { echo "no About window" >&2; return 1; }
    "$measure" Uberf "$theme" || failed=1
    stop
}

check light
check light QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita
check dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
check_output 1
check_output 1 QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
check_output 1 QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=HighContrast
check_output 1 QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=HighContrastInverse
for scale in 1.25 1.5 2; do
    check_output "$scale"
done
exit "$failed"
