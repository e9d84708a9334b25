#!/usr/bin/env bash
# The real program on its own virtual X server with the accessibility bus. A real AT-SPI client
# reads it as a screen reader does, with real keys (screen_reader_view.py), or writes into its
# boxes (screen_reader_edits.py):
#   program_for_screen_readers.sh PROGRAM [CLIENT]
# Exits with 77 (skipped) without Xvfb, xdotool, a session bus or the AT-SPI client library.
set -euo pipefail
. "$(dirname "$0")/on_xvfb.sh"
program=$1
view=$(dirname "$0")/${2:-screen_reader_view.py}

# The system's Python, which has the GObject bindings, rather than another one on the PATH.
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
needs Xvfb xdotool dbus-run-session "$python"
if ! "$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "SKIP: no AT-SPI client library (gir1.2-atspi-2.0, python3-gi)"
    exit 77
fi
on_own_xvfb "$@"

# A private session bus; it starts the accessibility bus and registry on demand and ends them
# when it ends.
if [ -z "${INSIDE_SESSION_BUS:-}" ]; then
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    mkdir -m 700 "$home/runtime"
    # Hide the buses' own chatter.
    HOME=$home XDG_RUNTIME_DIR=$home/runtime INSIDE_SESSION_BUS=1 \
        dbus-run-session -- "$0" "$@" \
        2> >(grep -Ev 'fd limit|^dbus-daemon\[|^X connection' >&2) | grep -v '^SpiRegistry'
    exit "${PIPESTATUS[0]}"
fi

# Make Qt expose its windows to assistive technology even though no screen reader started.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
started=$!
trap 'kill "$started" 2>/dev/null || true' EXIT
timeout 60 "$python" "$view"
