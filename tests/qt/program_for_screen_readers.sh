#!/usr/bin/env bash
# The real program on a virtual X server of its own with the desktop's accessibility bus, read
# by a real AT-SPI client as a screen reader reads it, with real keys (screen_reader_view.py), or
# as it writes into the boxes (screen_reader_edits.py):
#   program_for_screen_readers.sh PROGRAM [CLIENT]
# Exits with 77 (skipped) where there is no Xvfb, xdotool, session bus or AT-SPI client library.
set -euo pipefail
. "$(dirname "$0")/on_xvfb.sh"
program=$1
view=$(dirname "$0")/${2:-screen_reader_view.py}

# The system's Python, which has the GObject bindings, before any other on the PATH.
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
needs Xvfb xdotool dbus-run-session "$python"
if ! "$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "SKIP: no AT-SPI client library (gir1.2-atspi-2.0, python3-gi)"
    exit 77
fi
on_own_xvfb "$@"

# A session bus of its own, which starts the accessibility bus and its registry when asked
# and ends them with it.
if [ -z "${INSIDE_SESSION_BUS:-}" ]; then
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    mkdir -m 700 "$home/runtime"
    # Without the buses' own chatter.
    HOME=$home XDG_RUNTIME_DIR=$home/runtime INSIDE_SESSION_BUS=1 \
        dbus-run-session -- "$0" "$@" \
        2> >(grep -Ev 'fd limit|^dbus-daemon\[|^X connection' >&2) | grep -v '^SpiRegistry'
    exit "${PIPESTATUS[0]}"
fi

# Qt offers its windows to assistive technology whether or not a screen reader was started.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
started=$!
trap 'kill "$started" 2>/dev/null || true' EXIT
timeout 60 "$python" "$view"
