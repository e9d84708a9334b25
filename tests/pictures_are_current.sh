#!/usr/bin/env bash
# Checks that the committed pictures match what their generators draw (run tools/make-pictures
# after changing a generator). Images are compared decoded, since another zlib or libjpeg may
# write other bytes for the same pixels; the SVG is text, compared byte for byte.
#   pictures_are_current.sh MAKE_ICON MAKE_VENEER MAKE_INSTALLER_PICTURE COMPARE_PICTURES
#                           RESOURCES_FOLDER
set -euo pipefail
make_icon=$1 make_veneer=$2 make_installer_picture=$3 compare=$4 resources=$5
made=$(mktemp -d)
trap 'rm -rf "$made"' EXIT
"$make_icon" "$made"
"$make_veneer" "$made/veneer.jpg"
"$make_installer_picture" "$made/installer-side.bmp"
status=0
for picture in einheitenumrechner-{16,32,48,64,128,256}.png einheitenumrechner.ico; do
    "$compare" "$made/$picture" "$resources/icons/$picture" || { echo "icons/$picture is not current" >&2; status=1; }
done
cmp "$made/einheitenumrechner.svg" "$resources/icons/einheitenumrechner.svg" ||
    { echo "icons/einheitenumrechner.svg is not current" >&2; status=1; }
# Every generated file is committed, and every committed icon is generated.
made_names=$(cd "$made" && ls einheitenumrechner*)
committed_names=$(cd "$resources/icons" && ls einheitenumrechner*)
if [ "$made_names" != "$committed_names" ]; then
    echo "the generator makes $(echo $made_names), icons/ holds $(echo $committed_names)" >&2
    status=1
fi
for picture in veneer.jpg installer-side.bmp; do
    "$compare" "$made/$picture" "$resources/pictures/$picture" ||
        { echo "pictures/$picture is not current" >&2; status=1; }
done
exit $status
