#!/usr/bin/env bash
# The real program on a real X server, through Qt's xcb platform: its main window must appear.
# It is given options Qt would take for its own (a mirrored layout, another title, another
# class); the program takes no arguments and hands none to Qt, so the window shows none of them.
#   program_starts_on_xvfb.sh PROGRAM
# Exits with 77 (skipped) where there is no Xvfb to start it on.
set -euo pipefail
tools=$(dirname "$0")/../../tools

for program in Xvfb xwininfo xprop; do
    if ! command -v "$program" >/dev/null; then
        echo "SKIP: $program is not installed"
        exit 77
    fi
done

if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec "$tools/with-xvfb" "$0" "$@"
fi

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
echo "main window $window mapped on $DISPLAY, $class"
