#!/usr/bin/env bash
# The real program where there is no graphical display: it says so in one line on standard
# error and ends with status 1 (not Qt's abort and its advice to reinstall).
#   program_without_display.sh PROGRAM
set -uo pipefail
program=$1
expected="Einheitenumrechner: Keine grafische Anzeige gefunden."
failed=0

check() { # DESCRIPTION ENV-ARGUMENT ...
    local description=$1
    shift
    local errors status
    errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 1 ] || [ "$errors" != "$expected" ]; then
        echo "FAIL $description: status $status, standard error:" >&2
        printf '%s\n' "$errors" >&2
        failed=1
    else
        echo "PASS $description"
    fi
}

ulimit -c 0
check "no display at all"
check "DISPLAY names no X server" DISPLAY=:4711
check "xcb asked for, no X server" DISPLAY=:4711 QT_QPA_PLATFORM=xcb
check "xcb asked for, no DISPLAY" QT_QPA_PLATFORM=xcb
exit "$failed"
