# Shared setup for the tests of the real program on a virtual X server. Source it after
# `set -euo pipefail`; it sets `tools`, the folder of the project's tool helpers.
tools=$(dirname "${BASH_SOURCE[0]}")/../../tools/lib

# Skip the test (77) when a program it needs is not installed.
needs() {
    local needed
    for needed in "$@"; do
        if ! command -v "$needed" >/dev/null; then
            echo "SKIP: $needed is not installed"
            exit 77
        fi
    done
}

# Restart the test on its own virtual X server, which ends with it; once there, this does
# nothing.
on_own_xvfb() {
    [ -n "${INSIDE_XVFB:-}" ] && return
    INSIDE_XVFB=1 exec "$tools/with-xvfb" "$0" "$@"
}
