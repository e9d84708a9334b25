#!/usr/bin/env bash
# The Windows program as built: it imports only DLLs every Windows 10 and 11 has in its system
# folder (the C++ runtime and the stack protector's library are linked in), it is marked for
# ASLR with high entropy and for DEP, and it has what its build promises in it (the options,
# from cmake/Hardening.cmake): the stack protector, and the checked functions of
# _FORTIFY_SOURCE where it optimises.
#   program_is_hardened.sh OBJDUMP NM [--stack-protector] [--checked-functions] PROGRAM
set -euo pipefail
objdump=$1 nm=$2
shift 2
stack_protector=no checked=no
while [ $# -gt 1 ]; do
    case "$1" in
    --stack-protector) stack_protector=yes ;;
    --checked-functions) checked=yes ;;
    "") ;; # what CTest passes for a promise that the build's configuration does not make
    *) echo "program_is_hardened.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
program=$1
status=0

headers=$("$objdump" -p "$program")
dlls=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
others=$(grep -v -i -x -E \
    '(kernel32|user32|gdi32|comctl32|comdlg32|ole32|oleaut32|oleacc|uxtheme|shell32|shlwapi|advapi32|windowscodecs|msvcrt|ucrtbase|api-ms-win-[a-z0-9-]+)\.dll' \
    <<<"$dlls" || true)
if [ -z "$dlls" ] || [ -n "$others" ]; then
    echo "it imports DLLs beyond Windows' own: $(echo $others) (of $(echo $dlls))" >&2
    status=1
fi

for mark in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    grep -q -w "$mark" <<<"$headers" || { echo "it is not marked $mark" >&2; status=1; }
done

symbols=$("$nm" "$program")
protected=""
if [ $stack_protector = yes ]; then
    grep -q -w '__stack_chk_fail' <<<"$symbols" || { echo "it has no stack protector" >&2; status=1; }
    protected+=", stack protector"
fi
if [ $checked = yes ]; then
    grep -q -E ' __[a-z]+_chk$' <<<"$symbols" ||
        { echo "it has none of _FORTIFY_SOURCE's checked functions" >&2; status=1; }
    protected+=", checked functions"
fi

[ $status -eq 0 ] && echo "imports $(echo $dlls); marked for ASLR and DEP$protected"
exit $status
