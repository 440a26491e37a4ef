#!/usr/bin/env bash
# Runs a command under a virtual display of its own (Xvfb, one 1280 x 720 screen of 24 bits) once
# that display has taken client connections: a freshly started Xvfb may refuse connections for a
# moment after it reports that it is ready, and a test started then would find no display. The
# display goes when the command ends; the command's status is this script's.
# -noreset: by default the X server resets itself each time its last client leaves, and refuses
# connections while it does. Tests are short processes that come and go, so one in a few hundred
# arrived during a reset and found no display (1 to 2 % of connections with two clients at a time
# and both cores busy; none with -noreset).
#   with_display.sh COMMAND [ARGUMENT...]
set -u

# Consecutive connections the display must take before the command starts, and the seconds it has.
CONNECTIONS=3
LIMIT_TENTHS=300

dir=$(mktemp -d "${TMPDIR:-/tmp}/pondwick-display-XXXXXX") || exit 1
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill -TERM "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# Xvfb picks a free display number and writes it to the descriptor once it listens.
exec {number_fd}>"$dir/number"
Xvfb -displayfd "$number_fd" -screen 0 1280x720x24 -nolisten tcp -noreset >"$dir/xvfb.log" 2>&1 &
xvfb_pid=$!
exec {number_fd}>&-

number=""
for _ in $(seq 1 "$LIMIT_TENTHS"); do
    number=$(tr -dc '0-9' <"$dir/number")
    [ -n "$number" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$number" ]; then
    echo "with_display.sh: Xvfb gave no display number" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"
unset WAYLAND_DISPLAY XAUTHORITY

accepted=0
for _ in $(seq 1 "$LIMIT_TENTHS"); do
    if xdpyinfo >/dev/null 2>&1; then
        accepted=$((accepted + 1))
        [ "$accepted" -ge "$CONNECTIONS" ] && break
    else
        accepted=0
        sleep 0.1
    fi
done
if [ "$accepted" -lt "$CONNECTIONS" ]; then
    echo "with_display.sh: display $DISPLAY took no client connection within $((LIMIT_TENTHS / 10)) s" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi

"$@"
