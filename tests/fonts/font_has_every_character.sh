#!/usr/bin/env bash
# Checks that every font of the package's font dependency has every character the program
# shows, so a desktop with only that package still draws all texts.
#   font_has_every_character.sh FONT_PACKAGE PROGRAM_CHARACTERS
set -euo pipefail
package=$1
characters=$("$2")
fonts=$(dpkg -L "$package" | grep -E '\.(ttf|otf)$') ||
    { echo "$package installs no font files here" >&2; exit 1; }
grep -qx b0 <<<"$characters" || { echo "no degree sign among: $characters" >&2; exit 1; }

status=0
for font in $fonts; do
    # fontconfig's charset of the font: hex code points and ranges, "20-7e a0-2e9 2ec ...".
    ranges=$(fc-query --format '%{charset}' "$font")
    for hex in $characters; do
        code=$((16#$hex))
        covered=0
        for range in $ranges; do
            low=$((16#${range%-*}))
            high=$((16#${range#*-}))
            if [ "$code" -ge "$low" ] && [ "$code" -le "$high" ]; then
                covered=1
                break
            fi
        done
        if [ "$covered" -eq 0 ]; then
            echo "$font has no U+$hex ($(printf "\\U$(printf %08x "$code")"))" >&2
            status=1
        fi
    done
done
exit $status
