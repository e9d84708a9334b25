#!/usr/bin/env bash
# Runs a Windows program under Wine with the desktop colours of Windows' high-contrast black
# scheme, in a Wine prefix of its own, so that every other test keeps the standard colours:
#   under_high_contrast.sh PREFIX_FOLDER PROGRAM [ARGUMENT ...]
# The program is told by TAVRIN_EXPECT_HIGH_CONTRAST=1 that it runs so.
set -euo pipefail
tools=$(dirname "$0")/../../tools

if [ -z "${INSIDE_HIGH_CONTRAST:-}" ]; then
    INSIDE_HIGH_CONTRAST=1 exec "$tools/with-wine" "$1" "$0" "$@"
fi
shift

colours=$(mktemp --suffix=.reg)
trap 'rm -f "$colours"' EXIT
# White text on black; what Windows' scheme gives its highlights, titles and links.
cat >"$colours" <<'COLOURS'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Control Panel\Colors]
"ActiveBorder"="0 0 0"
"ActiveTitle"="128 0 128"
"AppWorkspace"="0 0 0"
"Background"="0 0 0"
"ButtonAlternateFace"="0 0 0"
"ButtonDkShadow"="255 255 255"
"ButtonFace"="0 0 0"
"ButtonHilight"="255 255 255"
"ButtonLight"="255 255 255"
"ButtonShadow"="128 128 128"
"ButtonText"="255 255 255"
"GradientActiveTitle"="128 0 128"
"GradientInactiveTitle"="0 128 0"
"GrayText"="63 242 0"
"Hilight"="26 235 255"
"HilightText"="0 0 0"
"HotTrackingColor"="255 255 0"
"InactiveBorder"="0 0 0"
"InactiveTitle"="0 128 0"
"InactiveTitleText"="255 255 255"
"InfoText"="255 255 255"
"InfoWindow"="0 0 0"
"Menu"="0 0 0"
"MenuBar"="0 0 0"
"MenuHilight"="128 0 128"
"MenuText"="255 255 255"
"Scrollbar"="0 0 0"
"TitleText"="255 255 255"
"Window"="0 0 0"
"WindowFrame"="255 255 255"
"WindowText"="255 255 255"
COLOURS
# Written before the program starts: a Windows program reads the colours as it starts.
"$tools/wine-run" reg import "Z:${colours//\//\\}" >/dev/null 2>&1
TAVRIN_EXPECT_HIGH_CONTRAST=1 exec "$tools/wine-run" "$@"
