#!/usr/bin/env bash
# Checks, from the program file itself, that the built or installed Linux program has the
# hardening its build promises. cmake/Hardening.cmake passes the promises as options
# (TAVRIN_HARDENING_PROMISES): what it applied and this compiler leaves visible in the program.
#   program_is_hardened.sh [--pie] [--bind-now] [--stack-protector] [--checked-fprintf] PROGRAM
# --pie: a position-independent executable
# --bind-now: full RELRO (all relocations done at start, then read-only)
# --stack-protector: the stack protector
# --checked-fprintf: _FORTIFY_SOURCE's checked functions (fprintf and its kin) instead of the
#   plain ones, as GCC makes of every such call when optimising
set -euo pipefail
pie=no bind_now=no stack_protector=no checked=no
while [ $# -gt 1 ]; do
    case "$1" in
    --pie) pie=yes ;;
    --bind-now) bind_now=yes ;;
    --stack-protector) stack_protector=yes ;;
    --checked-fprintf) checked=yes ;;
    "") ;; # CTest passes an empty argument for a promise this build does not make
    *) echo "program_is_hardened.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
[ $# -eq 1 ] || { echo "usage: program_is_hardened.sh [OPTION ...] PROGRAM" >&2; exit 2; }
program=$1
status=0 shown=()
fail() { echo "$program: $*" >&2; status=1; }

dynamic=$(readelf -d "$program")
if [ $pie = yes ]; then
    readelf -h "$program" | grep -q 'Type: *DYN' || fail "not position-independent"
    grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || fail "not marked PIE"
    shown+=(PIE)
fi
if [ $bind_now = yes ]; then
    grep -q -E 'BIND_NOW|FLAGS_1.* NOW' <<<"$dynamic" || fail "no BIND_NOW"
    readelf -l -W "$program" | grep -q GNU_RELRO || fail "no RELRO"
    shown+=("RELRO with BIND_NOW")
fi
# Dynamic symbols survive stripping, so this works on the packaged program too.
symbols=$(readelf --dyn-syms -W "$program")
if [ $stack_protector = yes ]; then
    grep -q ' __stack_chk_fail' <<<"$symbols" || fail "no stack protector"
    shown+=("stack protector")
fi
if [ $checked = yes ]; then
    grep -q -E ' __[a-z]+_chk(@|$)' <<<"$symbols" ||
        fail "none of _FORTIFY_SOURCE's checked functions"
    plain=$(grep -o -w -E '(v?[fsd]?n?printf)(@[A-Z_0-9.]+)?' <<<"$symbols" | sort -u || true)
    [ -z "$plain" ] || fail "calls $(echo $plain) unchecked"
    shown+=("checked functions")
fi

[ ${#shown[@]} -gt 0 ] || { echo "program_is_hardened.sh: nothing to check" >&2; exit 2; }
[ $status -eq 0 ] && (IFS=,; echo "$program: ${shown[*]}" | sed 's/,/, /g')
exit $status
