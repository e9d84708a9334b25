#!/usr/bin/env bash
# Runs a Windows program under Wine with the desktop colours of Windows' high-contrast black
# scheme, alone (tools/lib/wine-run-alone: a display, a Wine server and a copy of the prefix of its
# own), so that every other test keeps the standard colours:
#   under_high_contrast.sh PROGRAM [ARGUMENT ...]
# The program is told by TAVRIN_EXPECT_HIGH_CONTRAST=1 that it runs so.
set -euo pipefail
tools=$(dirname "$0")/../../tools/lib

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
# Written before the program starts: a Windows program reads the colours as it starts. In the
# background, so that a signal to stop reaches this script while it waits.
TAVRIN_EXPECT_HIGH_CONTRAST=1 "$tools/wine-run-alone" --registry "$colours" "$@" <&0 &
wait $!
