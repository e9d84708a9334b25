#!/usr/bin/env bash
# The committed pictures show what their generators draw: run tools/make-pictures after
# changing a generator. Compared decoded, so that another zlib or libjpeg, which writes other
# bytes for the same pixels, does not count as a change.
#   pictures_are_current.sh MAKE_ICON MAKE_VENEER COMPARE_PICTURES RESOURCES_FOLDER
set -euo pipefail
made=$(mktemp -d)
trap 'rm -rf "$made"' EXIT
"$1" "$made"
"$2" "$made/veneer.jpg"
status=0
for picture in einheitenumrechner-16.png einheitenumrechner-32.png einheitenumrechner.ico; do
    "$3" "$made/$picture" "$4/icons/$picture" || { echo "icons/$picture is not current" >&2; status=1; }
done
"$3" "$made/veneer.jpg" "$4/pictures/veneer.jpg" || { echo "pictures/veneer.jpg is not current" >&2; status=1; }
exit $status
