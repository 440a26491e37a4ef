#!/usr/bin/env bash
# The resource catalogue through the real game binary: with every file present, start-up logs the
# 105 success lines in load order; with res/gfx/trap.png missing, it logs the failure, frees what
# was loaded in id order and exits with status 0.
# Usage: resources.sh <build dir>   (needs an X display; runs itself under xvfb-run when none is set)

set -u

BUILD_DIR=$(cd "${1:-.}" && pwd)
GAME="$BUILD_DIR/pondwick"
# The physical directory: a sanitizer build links its res/ to the normal build's, and the
# test tree below must be links to files, never a link to the real directory (removing
# trap.png from it would then remove the real file).
RES=$(cd "$BUILD_DIR/res" 2>/dev/null && pwd -P) || { echo "missing $BUILD_DIR/res"; exit 1; }

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x720x24" bash "$0" "$BUILD_DIR"
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

[ -x "$GAME" ] || { echo "missing $GAME"; exit 1; }
[ -d "$RES" ] || { echo "missing $RES"; exit 1; }

WORK=$(mktemp -d /tmp/pondwick_e2e_resources_XXXXXX)
GAME_PID=""
cleanup() {
    [ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Catalogue paths in load order.
TEXTURES=(default cursor logo titleBG levelSelectButtons levelSelectIcons meter meterStamina meterPower medals
    gameBG gamePlane shadow player target collectible smoke trap foliage)
texture_paths() {
    local name cutscene scene
    for name in "${TEXTURES[@]}"; do echo "res/gfx/$name.png"; done
    local -a scenes=(4 5 6 6 6 13)
    for cutscene in 1 2 3 4 5 6; do
        for ((scene = 1; scene <= scenes[cutscene - 1]; scene++)); do
            printf 'res/gfx/cutscene/c%02ds%02d.png\n' "$cutscene" "$scene"
        done
    done
    for name in ending ending2 ending3; do echo "res/gfx/cutscene/$name.png"; done
}
SOUNDS=(blip select pause unpause bronze silver gold event lowTimerTick finish lunge lunge2 lunge3 gulp gulp2 gulp3
    burp burp2 burp3 gurgle gurgle2 gurgle3 appear sticky foodCollect cantCarry bleh power stamina magnet extend
    foresight invigorate cancel)
MUSIC=(title cutscene wind game victory)
SHADER_PAIR="res/shader/texture_quad.vs & res/shader/texture_quad.fs"

expected_success_lines() {
    echo "[INFO] Initialized shader resource: $SHADER_PAIR"
    texture_paths | sed 's/^/[INFO] Initialized texture resource: /'
    for _ in 1 2 3; do echo "[INFO] Initialized font resource: res/font/default.ttf"; done
    for name in "${SOUNDS[@]}"; do echo "[INFO] Initialized sound resource: res/sound/$name.ogg"; done
    for name in "${MUSIC[@]}"; do echo "[INFO] Initialized music resource: res/music/$name.ogg"; done
}

# Runs the game in directory $1, writing its output to $2; ends it with SIGTERM (a quit request)
# once the line $3 has appeared, or lets it end by itself. Waits at most 180 s. Prints the status.
run_game() {
    local dir=$1 log=$2 until=$3
    (cd "$dir" && exec "$GAME") >"$log" 2>"$log.err" &
    GAME_PID=$!
    local waited=0
    while kill -0 "$GAME_PID" 2>/dev/null; do
        if [ -n "$until" ] && grep -qxF -- "$until" "$log"; then
            kill -TERM "$GAME_PID"
            break
        fi
        if [ "$waited" -ge 1800 ]; then
            echo "timed out" >>"$log.err"
            kill -KILL "$GAME_PID"
            break
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    wait "$GAME_PID"
    local status=$?
    GAME_PID=""
    echo "$status"
}

# 1. Every file present: 105 success lines, in order.
mkdir -p "$WORK/full"
ln -s "$RES" "$WORK/full/res"
LAST_LINE="[INFO] Initialized music resource: res/music/victory.ogg"
run_game "$WORK/full" "$WORK/full.log" "$LAST_LINE" >/dev/null
expected_success_lines >"$WORK/expected_success"
[ "$(wc -l <"$WORK/expected_success")" -eq 105 ] || fail "expected list has $(wc -l <"$WORK/expected_success") lines"
grep -E '^\[INFO\] Initialized (shader|texture|font|sound|music) resource: ' "$WORK/full.log" >"$WORK/actual_success"
if ! diff -u "$WORK/expected_success" "$WORK/actual_success"; then
    fail "success lines differ from the catalogue order"
fi
if grep -q '^\[ERROR\]' "$WORK/full.log"; then
    fail "error lines with every file present:"
    grep '^\[ERROR\]' "$WORK/full.log"
fi

# 2. res/gfx/trap.png missing: a tree of links to every file but that one.
mkdir -p "$WORK/notrap"
cp -rs "$RES" "$WORK/notrap/res"
[ -d "$WORK/notrap/res" ] && [ ! -L "$WORK/notrap/res" ] || fail "the test tree is not a tree of links"
rm -f "$WORK/notrap/res/gfx/trap.png"
[ ! -e "$WORK/notrap/res/gfx/trap.png" ] || fail "could not remove trap.png from the test tree"
status=$(run_game "$WORK/notrap" "$WORK/notrap.log" "")
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"

{
    echo "[ERROR] Unable to load image: res/gfx/trap.png | <SDL error>"
    echo "[ERROR] Unable to initialize texture resource: res/gfx/trap.png"
    echo "[ERROR] Unable to load resource! Exiting..."
    echo "[INFO] Freed shader resource: $SHADER_PAIR"
    texture_paths | head -n 17 | sed 's/^/[INFO] Freed texture resource: /'
    echo "[INFO] Quitting SDL2"
    echo "[INFO] Game exited"
} >"$WORK/expected_failure"
# From the first error on, the resource, quit and exit lines (other modules may log in between).
sed -n '/^\[ERROR\]/,$p' "$WORK/notrap.log" |
    grep -E '^\[ERROR\]|^\[INFO\] (Freed (shader|texture|font|sound|music) resource: |Quitting SDL2$|Game exited$)' |
    sed -E 's/^(\[ERROR\] Unable to load image: res\/gfx\/trap\.png) \| .+$/\1 | <SDL error>/' >"$WORK/actual_failure"
if ! diff -u "$WORK/expected_failure" "$WORK/actual_failure"; then
    fail "failure path lines differ"
fi
# Textures 0 to 16 loaded, nothing after the failing one was opened.
loaded=$(grep -c '^\[INFO\] Initialized texture resource: ' "$WORK/notrap.log")
[ "$loaded" -eq 17 ] || fail "$loaded textures loaded before the failure, expected 17"
if grep -qE '^\[INFO\] (Loaded (font|sound|music)|Initialized (font|sound|music) resource)' "$WORK/notrap.log"; then
    fail "a font, sound or music was opened after the failure"
fi
[ "$(tail -n 1 "$WORK/notrap.log")" = "[INFO] Game exited" ] || fail "last line is not \"[INFO] Game exited\""

if [ "$failures" -ne 0 ]; then
    echo "--- full start-up log (tail)"; tail -n 20 "$WORK/full.log"; cat "$WORK/full.log.err"
    echo "--- missing trap.png log (tail)"; tail -n 30 "$WORK/notrap.log"; cat "$WORK/notrap.log.err"
    exit 1
fi
echo "resources.sh: all checks passed"
