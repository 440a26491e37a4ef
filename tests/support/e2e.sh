# Shared start and end of the end-to-end scripts; source it after the display check.
#   e2e_own_display BUILD_DIR   runs the calling script again under a virtual display of its own
#                  (tests/support/with_display.sh), once (for scripts that read or search the whole screen)
#   e2e_begin NAME   makes $WORK (removed at exit, with any game still in $GAME_PID killed)
#   fail TEXT        counts a failed check
#   e2e_end NAME     reports and exits 1 when a check failed, 0 otherwise

e2e_own_display() {
    if [ -z "${PONDWICK_E2E_DISPLAY:-}" ]; then
        export PONDWICK_E2E_DISPLAY=1
        exec bash "$(dirname "${BASH_SOURCE[0]}")/with_display.sh" bash "$0" "$1"
    fi
}

e2e_begin() {
    WORK=$(mktemp -d "/tmp/pondwick_e2e_$1_XXXXXX")
    GAME_PID=""
    failures=0
    trap '[ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2>/dev/null; rm -rf "$WORK"' EXIT
}

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

e2e_end() {
    if [ "$failures" -ne 0 ]; then
        echo "$1: $failures check(s) failed"
        exit 1
    fi
    echo "$1: all checks passed"
    exit 0
}
