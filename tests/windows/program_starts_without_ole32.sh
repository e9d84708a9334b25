#!/usr/bin/env bash
# The program starts without ole32.dll: it loads it at its first COM call (delay-loaded by the
# GNU tools' library or by lld's own tables), so ole32 is not among the DLLs it imports.
#   program_starts_without_ole32.sh OBJDUMP PROGRAM
set -euo pipefail
dlls=$("$1" -p "$2" | sed -n 's/^\s*DLL Name: //p')
# The imports were read at all: every program imports kernel32.
grep -q -i -x 'kernel32\.dll' <<<"$dlls" || { echo "no imports found in $2" >&2; exit 1; }
if grep -q -i -x 'ole32\.dll' <<<"$dlls"; then
    echo "it imports ole32.dll, which then loads with the program" >&2
    exit 1
fi
echo "imports $(tr "\n" " " <<<"$dlls")and loads ole32.dll at its first call"
