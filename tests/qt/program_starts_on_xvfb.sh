#!/usr/bin/env bash
# The real program on a real X server, through Qt's xcb platform: its main window must appear.
#   program_starts_on_xvfb.sh PROGRAM
set -euo pipefail
tools=$(dirname "$0")/../../tools

if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec "$tools/with-xvfb" "$0" "$@"
fi

QT_QPA_PLATFORM=xcb "$1" &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT
window=$("$tools/wait-for-window" "Tavrin Einheitenumrechner")
kill -0 "$program"
echo "main window $window mapped on $DISPLAY"
