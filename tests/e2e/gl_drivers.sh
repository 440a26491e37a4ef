#!/usr/bin/env bash
# The real game on three kinds of GL driver, each up to the title screen and a clean quit:
#  - the default driver (llvmpipe here), which offers glClearTexImage;
#  - Mesa forced to GL 3.3 without ARB_clear_texture, where render buffers must be cleared through
#    their framebuffers;
#  - Mesa's other software rasteriser, softpipe.
# Each run's title is compared with the default run's: the whole screen, except the logo (it
# pulsates) and the cursor (it is animated, and drawn at the screen's centre until the game has seen
# the pointer move). The GL 3.3 run must match exactly: the same rasteriser draws the same frame,
# only the buffer clear differs. softpipe is another rasteriser that rounds blended colours
# differently along anti-aliased edges (text, icons): no channel of any compared pixel may differ by
# more than 2 of 255 (measured: about 8400 edge pixels differ, by at most 2).
# Usage: gl_drivers.sh <build dir>   (needs an X display; runs itself under a display of its own)

set -u

BUILD_DIR=$(cd "${1:-.}" && pwd)
GAME="$BUILD_DIR/pondwick"

# Screenshots read the whole screen: this test takes a display of its own.
# shellcheck source=../support/e2e.sh
source "$(dirname "$0")/../support/e2e.sh"
e2e_own_display "$BUILD_DIR"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# The default run uses the driver this test run has (ctest asks for the software one): no override.
unset GALLIUM_DRIVER MESA_GL_VERSION_OVERRIDE MESA_EXTENSION_OVERRIDE

[ -x "$GAME" ] || { echo "missing $GAME"; exit 1; }
for tool in convert import compare xdotool; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

WORK=$(mktemp -d /tmp/pondwick_gl_drivers_XXXXXX)
GAME_PID=""
cleanup() {
    [ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
export PONDWICK_DATA_DIR="$WORK/data"
mkdir -p "$PONDWICK_DATA_DIR"

# Seconds a start-up may take (a sanitizer build, or softpipe, is several times slower).
START_LIMIT=${GL_DRIVERS_START_LIMIT:-240}
LAST_LINE="[INFO] Initialized music resource: res/music/victory.ogg"
# The bottom-left corner shows only the title picture and a static line: black there is no frame yet.
DRAWN_REGION="400x60+0+660"
# Pulsating logo; the cursor at the centre and under the pointer parked at (1200, 40).
MASKS=(-draw "rectangle 395,62 885,277" -draw "rectangle 620,340 700,420" -draw "rectangle 1180,20 1260,100")

failures=0 # counted by fail (tests/support/e2e.sh)

# Largest channel difference, of 255, between two pictures.
largest_difference() {
    compare -metric PAE "$1" "$2" null: 2>&1 | sed -n 's/.*(\([0-9.e+-]*\)).*/\1/p' | awk '{ printf "%d", $1 * 255 + 0.5 }'
}

# Runs the game with the environment assignments "$@" up to its title and quits it with SIGTERM.
# The default run's title ($2 = -) is taken once three shots a second apart agree outside the masks.
# Any other run's title must come to agree with it, no channel differing by more than $2 of 255,
# before the time limit: a slow driver (softpipe takes seconds per frame here) first shows a black
# window, then the frame drawn before the first step, with sprite sheets not yet cut into frames.
run_title() {
    local name=$1 allowed=$2
    shift 2
    local log="$WORK/$name.log" shot="$WORK/$name.full.png" picture="$WORK/$name.png"
    (cd "$BUILD_DIR" && exec env "$@" "$GAME") >"$log" 2>"$log.err" </dev/null &
    GAME_PID=$!
    local waited=0 settled=0 same=0 largest=""
    while kill -0 "$GAME_PID" 2>/dev/null && [ "$waited" -lt "$START_LIMIT" ]; do
        sleep 1
        waited=$((waited + 1))
        grep -qxF -- "$LAST_LINE" "$log" || continue
        # The game learns where the pointer is from motion over its window.
        xdotool mousemove 1199 39 mousemove 1200 40
        import -window root "$shot" 2>>"$log.err"
        [ "$(convert "$shot" -crop "$DRAWN_REGION" +repage -format '%[fx:mean>0.02]' info: 2>/dev/null)" = 1 ] || continue
        if [ "$allowed" = - ]; then
            convert "$shot" -fill black "${MASKS[@]}" "$picture.new.png"
            if [ -f "$picture" ] && [ "$(compare -metric AE "$picture" "$picture.new.png" null: 2>&1)" = 0 ]; then
                same=$((same + 1))
            else
                same=0
            fi
            mv "$picture.new.png" "$picture"
            [ "$same" -ge 2 ] && { settled=1; break; }
        else
            convert "$shot" -fill black "${MASKS[@]}" "$picture"
            largest=$(largest_difference "$WORK/default.png" "$picture")
            [ -n "$largest" ] && [ "$largest" -le "$allowed" ] && { settled=1; break; }
        fi
    done
    kill -TERM "$GAME_PID" 2>/dev/null
    local limit=300
    while kill -0 "$GAME_PID" 2>/dev/null && [ "$limit" -gt 0 ]; do
        sleep 0.1
        limit=$((limit - 1))
    done
    kill -KILL "$GAME_PID" 2>/dev/null
    wait "$GAME_PID"
    local status=$?
    GAME_PID=""
    if [ "$allowed" = - ]; then
        [ "$settled" -eq 1 ] || fail "[$name] no settled title within ${START_LIMIT} s"
    else
        echo "[$name] largest channel difference from the default run's title: ${largest:-none drawn} of 255" \
            "($(compare -metric AE "$WORK/default.png" "$picture" null: 2>&1) pixels differ at all, allowed $allowed)"
        [ "$settled" -eq 1 ] || fail "[$name] title never agreed with the default run's within ${START_LIMIT} s"
        # GL_DRIVERS_KEEP=<folder> keeps the pictures and one of the differences.
        if [ -n "${GL_DRIVERS_KEEP:-}" ] && [ -f "$picture" ]; then
            compare "$WORK/default.png" "$picture" -compose src "$GL_DRIVERS_KEEP/$name.diff.png" 2>/dev/null
            cp "$WORK/default.png" "$picture" "$GL_DRIVERS_KEEP"/
        fi
    fi
    [ "$status" = 0 ] || fail "[$name] exit status $status, expected 0"
    [ "$(tail -n 1 "$log")" = "[INFO] Game exited" ] || fail "[$name] last line is not \"[INFO] Game exited\""
    if grep -q '^\[ERROR\]' "$log"; then
        fail "[$name] error lines:"
        grep '^\[ERROR\]' "$log" | head -n 5
    fi
    if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log.err"; then
        fail "[$name] sanitizer report"
        head -n 40 "$log.err"
    fi
}

# Checks that run $1 logged the clear line $2.
expect_clear() {
    grep -qxF -- "[INFO] Render buffers are cleared with $2" "$WORK/$1.log" ||
        fail "[$1] no line \"[INFO] Render buffers are cleared with $2\": $(grep -F 'Render buffers' "$WORK/$1.log")"
}

echo "gl_drivers.sh: $GAME"
run_title default -
[ -f "$WORK/default.png" ] || { echo "gl_drivers.sh: no title from the default driver"; exit 1; }
run_title gl33 0 MESA_GL_VERSION_OVERRIDE=3.3 MESA_EXTENSION_OVERRIDE=-GL_ARB_clear_texture
expect_clear gl33 "glClear (no GL 4.4 or ARB_clear_texture)"
# The sanitizer pass keeps to the GL 3.3 case: softpipe under the sanitizers takes minutes per frame.
if ! grep -q '^PONDWICK_SANITIZE:BOOL=ON' "$BUILD_DIR/CMakeCache.txt" 2>/dev/null; then
    run_title softpipe 2 GALLIUM_DRIVER=softpipe
fi

if [ "$failures" -ne 0 ]; then
    echo "gl_drivers.sh: $failures failure(s)"
    exit 1
fi
echo "gl_drivers.sh: all drivers passed"
