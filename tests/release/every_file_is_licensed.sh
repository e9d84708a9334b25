#!/usr/bin/env bash
# Checks with reuse lint that every source file names its copyright and licence, as in the
# release tarball: on a copy without build folders or git, so it needs no clone and reuse lints
# every file, not only tracked ones. The REUSE holder must be the About window's, and
# LICENSES/MIT.txt must equal LICENSE.
#   every_file_is_licensed.sh SOURCE_DIR WORK_DIR
# Exits with 77 (skipped) if reuse is not installed.
set -euo pipefail
source=$1
work=$2
if ! command -v reuse >/dev/null; then
    echo "reuse is not installed (tools/lib/install-deps test): not linted" >&2
    exit 77
fi

rm -rf "$work"
mkdir -p "$work/copy"
find "$source" -mindepth 1 -maxdepth 1 ! -name build ! -name .git -exec cp -a {} "$work/copy/" \;
# reuse asks git which files to ignore, so git must not find a clone around the copy.
export GIT_CEILING_DIRECTORIES=$work
if ! reuse --root "$work/copy" lint >"$work/lint.txt" 2>&1; then
    cat "$work/lint.txt" >&2
    exit 1
fi
grep -E '^\* Files with (copyright|license) information' "$work/lint.txt"

failed=0
notice=$(sed -n 's/.*rightsNotice = "Copyright © \([0-9]* [^"\\]*\)\\n".*/\1/p' \
    "$source/forms/uberf_description.h")
holders=$(sed -n 's/^Copyright: //p' "$source/.reuse/dep5" | sort -u)
if [ -z "$notice" ] || [ "$holders" != "$notice" ]; then
    echo "the REUSE metadata names '$holders' as the holder, the About window '$notice'" >&2
    failed=1
fi
if ! cmp -s "$source/LICENSE" "$source/LICENSES/MIT.txt"; then
    echo "LICENSES/MIT.txt is not LICENSE" >&2
    failed=1
fi
exit $failed
