#!/usr/bin/env bash
# The real program when Qt finds no display, or is told to use a platform it does not have: it
# must say so in one German line on standard error and exit with status 1 (not Qt's English
# advice to reinstall, and an abort).
#   program_without_display.sh PROGRAM
set -uo pipefail
program=$1
no_display="Einheitenumrechner: Keine grafische Anzeige gefunden."
failed=0

# A private runtime folder, so no compositor on the machine is found. In it, a Wayland socket
# nobody listens on, as a crashed compositor leaves behind (made with perl; those cases are
# skipped without perl).
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
left=
if command -v perl >/dev/null; then
    perl -MSocket -e 'socket(my $socket, AF_UNIX, SOCK_STREAM, 0) or die "$!\n";
                      bind($socket, pack_sockaddr_un($ARGV[0])) or die "$!\n"' \
        "$runtime/wayland-left" || exit 1
    left=1
else
    echo "SKIP the cases of a Wayland socket nobody listens on: no perl here"
fi

check() { # DESCRIPTION EXPECTED-LINE [-u VARIABLE ...] [VARIABLE=VALUE ...]
    local description=$1 expected=$2
    shift 2
    local errors status
    errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
                 env "$@" "$program" 2>&1 >/dev/null)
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
check "no display at all" "$no_display"
check "DISPLAY names no X server" "$no_display" DISPLAY=:4711
check "xcb asked for, no X server" "$no_display" DISPLAY=:4711 QT_QPA_PLATFORM=xcb
check "XCB asked for, no X server" "$no_display" DISPLAY=:4711 QT_QPA_PLATFORM=XCB
check "xcb asked for, no DISPLAY" "$no_display" QT_QPA_PLATFORM=xcb
check "WAYLAND_DISPLAY names no socket" "$no_display" WAYLAND_DISPLAY=wayland-4711
check "wayland asked for, no WAYLAND_DISPLAY" "$no_display" QT_QPA_PLATFORM=wayland
# libwayland, unlike Qt, would print an English error on standard error.
check "WAYLAND_DISPLAY without XDG_RUNTIME_DIR" "$no_display" -u XDG_RUNTIME_DIR \
    WAYLAND_DISPLAY=wayland-0
check "wayland-egl asked for, without XDG_RUNTIME_DIR" "$no_display" -u XDG_RUNTIME_DIR \
    QT_QPA_PLATFORM=wayland-egl WAYLAND_DISPLAY=wayland-0
if [ -n "$left" ]; then
    check "WAYLAND_DISPLAY names a socket nobody listens on" "$no_display" WAYLAND_DISPLAY=wayland-left
    check "WAYLAND_DISPLAY names an absolute path nobody listens on" "$no_display" \
        WAYLAND_DISPLAY="$runtime/wayland-left"
    check "neither DISPLAY nor WAYLAND_DISPLAY names a display" "$no_display" DISPLAY=:4711 \
        WAYLAND_DISPLAY=wayland-left
    check "wayland asked for, nobody listens" "$no_display" QT_QPA_PLATFORM=wayland \
        WAYLAND_DISPLAY=wayland-left
    check "xcb or wayland asked for, neither there" "$no_display" QT_QPA_PLATFORM="xcb;wayland" \
        DISPLAY=:4711 WAYLAND_DISPLAY=wayland-left
fi
check "an unknown platform" "Einheitenumrechner: Unbekannte grafische Plattform „nirgendwo“." \
    QT_QPA_PLATFORM=nirgendwo
check "an unknown platform with arguments, then xcb without an X server" \
    "Einheitenumrechner: Unbekannte grafische Plattform „Nirgendwo“." \
    QT_QPA_PLATFORM="Nirgendwo:size=640x480;xcb" DISPLAY=:4711
exit "$failed"
