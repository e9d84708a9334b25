#!/usr/bin/env bash
# The real program with an xdg-open that fails with status 3 (no tool for the address). A click
# on the About window's homepage link passes the address on; the message box must say it
# could not be opened, and the program keeps running.
#   program_tells_a_failing_opener.sh PROGRAM WINDOW_PLACES
# Exits with 77 (skipped) without Xvfb, xdotool or xwininfo.
set -euo pipefail
. "$(dirname "$0")/on_xvfb.sh"

needs Xvfb xdotool xwininfo
on_own_xvfb "$@"
program=$1
eval "$("$2")"

fake=$(mktemp -d)
printf '#!/bin/sh\nprintf "%%s" "$1" > "$0.address"\nexit 3\n' >"$fake/xdg-open"
chmod +x "$fake/xdg-open"
PATH="$fake:$PATH" QT_QPA_PLATFORM=xcb "$program" &
started=$!
trap 'kill "$started" 2>/dev/null || true; rm -rf "$fake"' EXIT

# The message box's caption is the program's title. The About window has that name too, so the
# message box is the new window of that name after the click.
shown() {
    { xdotool search --onlyvisible --name '^Tavrin Einheitenumrechner Beta$' 2>/dev/null || true; } |
        sort
}

main=$("$tools/wait-for-window" "Tavrin Einheitenumrechner")
xdotool mousemove --window "$main" "$button_x" "$button_y" click 1
# With no window manager the About window is at its described place; click the link once a
# window other than the root is under the pointer there.
xdotool mousemove $((about_left + homepage_x)) $((about_top + homepage_y))
root=$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
for _ in $(seq 200); do
    under=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
    [ -n "$under" ] && [ "$((under))" -ne "$((root))" ] && break
    sleep 0.05
done
before=$(shown)
xdotool click 1

for _ in $(seq 200); do
    [ -n "$(comm -13 <(echo "$before") <(shown))" ] && break
    sleep 0.05
done
if [ -z "$(comm -13 <(echo "$before") <(shown))" ]; then
    echo "no message box after the click on the link" >&2
    exit 1
fi
address=$(cat "$fake/xdg-open.address")
case "$address" in
http*) ;;
*) echo "xdg-open was given '$address', not the homepage" >&2; exit 1 ;;
esac
kill -0 "$started"
echo "the failing opener, given $address, was told"
