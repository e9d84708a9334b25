#!/usr/bin/env bash
# The program's header marks it as a program for Windows 10 and 11, as MSVC's linker does: the
# subsystem (Windows GUI) and the system in version 6.0 or later, so that Windows applies no
# compatibility rules of older programs to it (window frame metrics among them), and aware of
# Remote Desktop sessions (TERMINAL_SERVICE_AWARE).
#   program_is_for_windows_10.sh OBJDUMP PROGRAM
set -euo pipefail
headers=$("$1" -p "$2")
status=0
field() { sed -n "s/^$1\s\+\([0-9a-fA-F]*\).*/\1/p" <<<"$headers"; }
subsystem=$(field MajorSubsystemVersion).$(field MinorSubsystemVersion)
system=$(field MajorOSystemVersion).$(field MinorOSystemVersion)
for version in "subsystem $subsystem" "system $system"; do
    read -r what number <<<"$version"
    major=${number%%.*}
    if [ -z "$major" ] || [ "$major" -lt 6 ]; then
        echo "its $what version is $number, not 6.0 or later" >&2
        status=1
    fi
done
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || { echo "it is no Windows GUI program" >&2; status=1; }
# Its bit in the DLL characteristics, 0x8000: GNU objdump and llvm-objdump name it differently.
characteristics=$(field DllCharacteristics)
(( 16#${characteristics:-0} & 0x8000 )) ||
    { echo "it is not marked TERMINAL_SERVICE_AWARE ($characteristics)" >&2; status=1; }
[ $status -eq 0 ] && echo "subsystem $subsystem, system $system, Windows GUI, TERMINAL_SERVICE_AWARE"
exit $status
