#!/usr/bin/env bash
# The real program on a real X server (Qt's xcb platform): its main window must appear.
# It gets options Qt would obey (mirrored layout, other title, other class); the program passes
# no arguments to Qt, so none of them may show.
# With the desktop entry given, the window's WM_CLASS must equal its StartupWMClass, which
# GNOME and docks use to match the window to the entry.
#   program_starts_on_xvfb.sh PROGRAM [DESKTOP_ENTRY]
# Exits with 77 (skipped) without Xvfb.
set -euo pipefail
. "$(dirname "$0")/on_xvfb.sh"

needs Xvfb xwininfo xprop
on_own_xvfb "$@"

entry=${2:-}
QT_QPA_PLATFORM=xcb "$1" -reverse -qwindowtitle Fremd -name fremd &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT
window=$("$tools/wait-for-window" "Tavrin Einheitenumrechner")
kill -0 "$program"
class=$(xprop -id "$window" WM_CLASS)
if grep -q fremd <<<"$class"; then
    echo "Qt took the command line: $class" >&2
    exit 1
fi
if [ -n "$entry" ]; then
    # WM_CLASS(STRING) = "instance", "class"
    window_class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p' <<<"$class")
    entry_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    if [ -z "$window_class" ] || [ "$window_class" != "$entry_class" ]; then
        echo "the window's class is '$window_class', $entry has StartupWMClass '$entry_class'" >&2
        exit 1
    fi
fi
echo "main window $window mapped on $DISPLAY, $class"
