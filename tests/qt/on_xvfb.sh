# What the tests of the real program on a virtual X server share. Sourced after
# `set -euo pipefail`; sets `tools`, the project's tools folder.
tools=$(dirname "${BASH_SOURCE[0]}")/../../tools/lib

# The test is skipped (77) where a program it needs is not installed.
needs() {
    local needed
    for needed in "$@"; do
        if ! command -v "$needed" >/dev/null; then
            echo "SKIP: $needed is not installed"
            exit 77
        fi
    done
}

# The test starts again on a virtual X server of its own, which ends with it; there, this does
# nothing.
on_own_xvfb() {
    [ -n "${INSIDE_XVFB:-}" ] && return
    INSIDE_XVFB=1 exec "$tools/with-xvfb" "$0" "$@"
}
