#!/usr/bin/env bash
# Fatal start-up failures of the platform through the real game binary: no display, SDL's dummy
# video driver (no GL), a driver that refuses the GL 3.3 core context, and GLEW on a context it
# cannot load from (SDL's offscreen driver makes an EGL context; this GLEW loads through GLX). Each
# must log its "[ERROR]" line with SDL's or GLEW's reason, take the quit path and end with status 1,
# never crash or hang. Where a message box can be shown (the X11 driver on a display with fonts),
# it must appear, titled "Pondwick cannot start", and the game ends once it is dismissed. A damaged
# story picture ends start-up the same way, before the title, with the picture's reason in the box.
# Usage: start_failures.sh <build dir>   (needs an X display; runs itself under a display of its own)
#   START_FAILURES_CASE=<name>   runs only that case; START_FAILURES_REPEAT=N runs each case N times

set -u

BUILD_DIR=$(cd "${1:-.}" && pwd)
GAME="$BUILD_DIR/pondwick"

# The message box is looked for on the whole screen: this test takes a display of its own.
# shellcheck source=../support/e2e.sh
source "$(dirname "$0")/../support/e2e.sh"
e2e_own_display "$BUILD_DIR"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
unset SDL_VIDEODRIVER MESA_GL_VERSION_OVERRIDE PONDWICK_NO_MESSAGE_BOX

[ -x "$GAME" ] || { echo "missing $GAME"; exit 1; }
command -v xwininfo >/dev/null && command -v xdotool >/dev/null || { echo "missing xwininfo or xdotool"; exit 1; }

WORK=$(mktemp -d /tmp/pondwick_start_failures_XXXXXX)
GAME_PID=""
cleanup() {
    # A game waiting in its message box takes SIGTERM as a quit request it cannot read yet.
    [ -n "$GAME_PID" ] && pkill -KILL -P "$GAME_PID" 2>/dev/null
    [ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
export PONDWICK_DATA_DIR="$WORK/data"
mkdir -p "$PONDWICK_DATA_DIR"

# Seconds a failed start-up may take (a sanitizer build is slower).
LIMIT=${START_FAILURES_LIMIT:-60}
BOX_TITLE="Pondwick cannot start"

failures=0 # counted by fail (tests/support/e2e.sh)

# The id of the visible message box window, or nothing.
box_window() {
    xwininfo -root -tree 2>/dev/null | grep -F "\"$BOX_TITLE\"" | awk '{ print $1 }' | head -n 1
}

# One case: name, expected error line prefix, whether a box must appear (box / nobox), environment
# changes for env(1). The game runs in $CASE_DIR (the build directory unless set).
run_case() {
    local name=$1 prefix=$2 box=$3
    shift 3
    if [ -n "${START_FAILURES_CASE:-}" ] && [ "$START_FAILURES_CASE" != "$name" ]; then
        return
    fi
    local repeat
    for repeat in $(seq 1 "${START_FAILURES_REPEAT:-1}"); do
        run_case_once "$name" "$prefix" "$box" "$@"
    done
}

run_case_once() {
    local name=$1 prefix=$2 box=$3
    shift 3
    local log="$WORK/game.log"
    (cd "${CASE_DIR:-$BUILD_DIR}" && exec env "$@" "$GAME") >"$log" 2>"$log.err" </dev/null &
    GAME_PID=$!
    local waited=0 seen=0 window
    while kill -0 "$GAME_PID" 2>/dev/null && [ "$waited" -lt $((LIMIT * 10)) ]; do
        window=$(box_window)
        if [ -n "$window" ]; then
            seen=1
            [ -n "${START_FAILURES_KEEP:-}" ] && import -window root "$START_FAILURES_KEEP/$name.png" 2>/dev/null
            xdotool key --window "$window" Return 2>/dev/null
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    local hung=0
    if kill -0 "$GAME_PID" 2>/dev/null; then
        hung=1
        pkill -KILL -P "$GAME_PID" 2>/dev/null
        kill -KILL "$GAME_PID" 2>/dev/null
    fi
    wait "$GAME_PID"
    local status=$?
    GAME_PID=""

    local ok=1 first_error
    first_error=$(grep -m 1 '^\[ERROR\]' "$log")
    [ "$hung" -eq 0 ] || { fail "[$name] still running after ${LIMIT} s"; ok=0; }
    [ "$status" = 1 ] || { fail "[$name] exit status $status, expected 1"; ok=0; }
    case "$first_error" in
    "$prefix"?*) ;;
    *) fail "[$name] first error line \"$first_error\", expected \"$prefix<reason>\""; ok=0 ;;
    esac
    grep -qxF "[INFO] Quitting SDL2" "$log" || { fail "[$name] no \"[INFO] Quitting SDL2\""; ok=0; }
    [ "$(tail -n 1 "$log")" = "[INFO] Game exited" ] || { fail "[$name] last line is not \"[INFO] Game exited\""; ok=0; }
    if [ -z "${CASE_DIR:-}" ] && grep -q 'Initialized .* resource' "$log"; then
        fail "[$name] resources were loaded after the failure"
        ok=0
    fi
    if [ "$box" = box ] && [ "$seen" -eq 0 ]; then
        fail "[$name] no message box \"$BOX_TITLE\" appeared"
        ok=0
    fi
    if [ "$box" = nobox ] && [ "$seen" -eq 0 ] && ! grep -q '^\[INFO\] No message box could be shown | ' "$log"; then
        fail "[$name] neither a message box nor the line saying none could be shown"
        ok=0
    fi
    if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log.err"; then
        fail "[$name] sanitizer report"
        head -n 40 "$log.err"
        ok=0
    fi
    if [ "$ok" -eq 1 ]; then
        echo "ok    [$name] $first_error (message box: $([ "$seen" -eq 1 ] && echo shown || echo none))"
    else
        echo "--- log [$name]"
        grep -vE '^\[INFO\] (Opened|Read|Closed)' "$log" | tail -n 15
        head -n 20 "$log.err"
    fi
}

echo "start_failures.sh: $GAME"
run_case "no display" "[ERROR] Unable to initialize SDL2 (Video) | " nobox -u DISPLAY -u WAYLAND_DISPLAY
run_case "dummy video driver" "[ERROR] Unable to create window | " nobox SDL_VIDEODRIVER=dummy
run_case "GL 3.3 core refused" "[ERROR] Unable to create OpenGL 3.3 core context | " box MESA_GL_VERSION_OVERRIDE=3.0
run_case "GLEW without GLX" "[ERROR] Unable to initialize GLEW | " nobox SDL_VIDEODRIVER=offscreen

# The first story picture with 5 000 bytes doubled in its middle, in a copy of res/ made of links.
RES=$(cd "$BUILD_DIR/res" && pwd -P)
PICTURE=gfx/cutscene/c01s01.png
CASE_DIR="$WORK/damaged"
mkdir -p "$CASE_DIR"
cp -rs "$RES" "$CASE_DIR/res"
rm -f "$CASE_DIR/res/$PICTURE"
HALF=$(($(stat -c %s "$RES/$PICTURE") / 2))
{ head -c "$HALF" "$RES/$PICTURE"; tail -c +$((HALF + 1)) "$RES/$PICTURE" | head -c 5000
  tail -c +$((HALF + 1)) "$RES/$PICTURE"; } >"$CASE_DIR/res/$PICTURE"
run_case "damaged story picture" "[ERROR] Unable to load image: res/$PICTURE | Damaged picture: " box
# Start-up stopped at the picture: nothing after it in the catalogue was loaded, no title was built.
if [ -f "$WORK/game.log" ] && grep -q '^\[INFO\] Initialized \(font\|sound\|music\) resource' "$WORK/game.log"; then
    fail "[damaged story picture] start-up went on past the picture"
fi
unset CASE_DIR

if [ "$failures" -ne 0 ]; then
    echo "start_failures.sh: $failures failure(s)"
    exit 1
fi
echo "start_failures.sh: all cases passed"
