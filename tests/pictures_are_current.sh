#!/usr/bin/env bash
# The committed pictures are exactly what their generators draw: run tools/make-pictures after
# changing a generator.
#   pictures_are_current.sh MAKE_ICON MAKE_VENEER RESOURCES_FOLDER
set -euo pipefail
made=$(mktemp -d)
trap 'rm -rf "$made"' EXIT
"$1" "$made"
"$2" "$made/veneer.jpg"
status=0
for picture in einheitenumrechner-16.png einheitenumrechner-32.png einheitenumrechner.ico; do
    cmp "$made/$picture" "$3/icons/$picture" || status=1
done
cmp "$made/veneer.jpg" "$3/pictures/veneer.jpg" || status=1
exit $status
