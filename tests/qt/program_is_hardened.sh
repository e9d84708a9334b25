#!/usr/bin/env bash
# The Linux program as built or installed is hardened as Debian's own packages are: a
# position-independent executable, RELRO with BIND_NOW (its relocations all done at the start,
# then read-only), the stack protector, and the C library's checked functions of
# _FORTIFY_SOURCE in place of the plain ones.
#   program_is_hardened.sh PROGRAM
set -euo pipefail
program=$1
status=0
fail() { echo "$program: $*" >&2; status=1; }

readelf -h "$program" | grep -q 'Type: *DYN' || fail "not position-independent"
dynamic=$(readelf -d "$program")
grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || fail "not marked PIE"
grep -q -E 'BIND_NOW|FLAGS_1.* NOW' <<<"$dynamic" || fail "no BIND_NOW"
readelf -l -W "$program" | grep -q GNU_RELRO || fail "no RELRO"
# The dynamic symbols survive stripping, as in the package.
symbols=$(readelf --dyn-syms -W "$program")
grep -q ' __stack_chk_fail' <<<"$symbols" || fail "no stack protector"
grep -q -E ' __[a-z]+_chk(@|$)' <<<"$symbols" || fail "none of _FORTIFY_SOURCE's checked functions"

[ $status -eq 0 ] && echo "$program: PIE, RELRO with BIND_NOW, stack protector, checked functions"
exit $status
