# Shared start and end of the end-to-end scripts; source it after the display check.
#   e2e_begin NAME   makes $WORK (removed at exit, with any game still in $GAME_PID killed)
#   fail TEXT        counts a failed check
#   e2e_end NAME     reports and exits 1 when a check failed, 0 otherwise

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
