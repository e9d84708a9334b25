#!/usr/bin/env bash
# The committed pictures show what their generators draw: run tools/make-pictures after
# changing a generator. Compared decoded, so that another zlib or libjpeg, which writes other
# bytes for the same pixels, does not count as a change; the SVG, which is text, byte for byte.
#   pictures_are_current.sh MAKE_ICON MAKE_VENEER COMPARE_PICTURES RESOURCES_FOLDER
set -euo pipefail
made=$(mktemp -d)
trap 'rm -rf "$made"' EXIT
"$1" "$made"
"$2" "$made/veneer.jpg"
status=0
for picture in einheitenumrechner-{16,32,48,64,128,256}.png einheitenumrechner.ico; do
    "$3" "$made/$picture" "$4/icons/$picture" || { echo "icons/$picture is not current" >&2; status=1; }
done
cmp "$made/einheitenumrechner.svg" "$4/icons/einheitenumrechner.svg" ||
    { echo "icons/einheitenumrechner.svg is not current" >&2; status=1; }
# Every file the generator makes is committed, and every committed icon is made.
made_names=$(cd "$made" && ls einheitenumrechner*)
committed_names=$(cd "$4/icons" && ls einheitenumrechner*)
if [ "$made_names" != "$committed_names" ]; then
    echo "the generator makes $(echo $made_names), icons/ holds $(echo $committed_names)" >&2
    status=1
fi
"$3" "$made/veneer.jpg" "$4/pictures/veneer.jpg" || { echo "pictures/veneer.jpg is not current" >&2; status=1; }
exit $status
