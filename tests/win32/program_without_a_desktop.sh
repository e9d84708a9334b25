#!/usr/bin/env bash
# The program where the system gives it no window to open: under a Wine server of its own whose
# desktop (Wine's explorer.exe) cannot start, the main window is not made. The program says so
# and ends with status 1, instead of crashing on the window it does not have.
#   program_without_a_desktop.sh WINE_RUN_ALONE PROGRAM
set -uo pipefail
WINEDLLOVERRIDES=explorer.exe=d timeout --kill-after=5 60 "$1" "$2" </dev/null
status=$?
if [ "$status" -ne 1 ]; then
    echo "without a desktop the program ended with status $status, not 1" >&2
    exit 1
fi
echo "without a desktop the program ended with status 1"
