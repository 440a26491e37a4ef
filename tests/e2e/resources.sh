#!/usr/bin/env bash
# The resource catalogue through the real game binary: with every file present, start-up logs a
# success line per entry of the asset list, in load order; with res/gfx/trap.png missing, it logs
# the failure, frees what was loaded in id order and exits with status 1.
# Usage: resources.sh <build dir>   (needs an X display; runs itself under a display of its own when none is set)

set -u

BUILD_DIR=$(cd "${1:-.}" && pwd)
GAME="$BUILD_DIR/pondwick"
# The physical directory: a sanitizer build links its res/ to the normal build's, and the
# test tree below must be links to files, never a link to the real directory (removing
# trap.png from it would then remove the real file).
RES=$(cd "$BUILD_DIR/res" 2>/dev/null && pwd -P) || { echo "missing $BUILD_DIR/res"; exit 1; }

if [ -z "${DISPLAY:-}" ]; then
    exec bash "$(dirname "$0")/../support/with_display.sh" bash "$0" "$BUILD_DIR"
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# The failure is made on purpose and nobody would dismiss its message box.
export PONDWICK_NO_MESSAGE_BOX=1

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

# Catalogue paths in load order, from the game's asset list.
ASSET_LIST="$(cd "$(dirname "$0")/../.." && pwd)/src/engine/asset_list.h"
[ -f "$ASSET_LIST" ] || { echo "missing $ASSET_LIST"; exit 1; }
# The names of one list (PICTURES, STORY_PICTURES, FONTS, SOUNDS, MUSIC): the macro's continued lines.
asset_names() {
    sed -n "/^#define PONDWICK_$1(X)/,/[^\\]\$/p" "$ASSET_LIST" | grep -o 'X([A-Z0-9_]*, "[^"]*"' | sed 's/.*"\(.*\)"/\1/'
}
texture_paths() {
    asset_names PICTURES | sed 's|.*|res/gfx/&.png|'
    asset_names STORY_PICTURES | sed 's|.*|res/gfx/cutscene/&.png|'
}
mapfile -t SOUNDS < <(asset_names SOUNDS)
mapfile -t MUSIC < <(asset_names MUSIC)
mapfile -t FONTS < <(asset_names FONTS)
# The pictures loaded before trap.png, which the failure case removes.
TRAP_INDEX=$(($(asset_names PICTURES | grep -n -x trap | cut -d: -f1) - 1))
SHADER_PAIR="res/shader/texture_quad.vs & res/shader/texture_quad.fs"

expected_success_lines() {
    echo "[INFO] Initialized shader resource: $SHADER_PAIR"
    texture_paths | sed 's/^/[INFO] Initialized texture resource: /'
    for name in "${FONTS[@]}"; do echo "[INFO] Initialized font resource: res/font/$name.ttf"; done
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

# 1. Every file present: a success line per asset, in order.
mkdir -p "$WORK/full"
ln -s "$RES" "$WORK/full/res"
LAST_LINE="[INFO] Initialized music resource: res/music/victory.ogg"
run_game "$WORK/full" "$WORK/full.log" "$LAST_LINE" >/dev/null
expected_success_lines >"$WORK/expected_success"
# The list read whole: one success line per entry of it.
ENTRY_COUNT=$(grep -c '^ *X(' "$ASSET_LIST")
[ "$ENTRY_COUNT" -gt 100 ] || fail "only $ENTRY_COUNT entries read from the asset list"
[ "$(wc -l <"$WORK/expected_success")" -eq "$ENTRY_COUNT" ] || fail "expected list has $(wc -l <"$WORK/expected_success") lines"
[ "$TRAP_INDEX" -gt 0 ] || fail "trap is not among the pictures of the asset list"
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
[ "$status" -eq 1 ] || fail "exit status $status, expected 1"

{
    echo "[ERROR] Unable to load image: res/gfx/trap.png | <SDL error>"
    echo "[ERROR] Unable to initialize texture resource: res/gfx/trap.png"
    echo "[ERROR] Unable to load resource! Exiting..."
    echo "[INFO] Freed shader resource: $SHADER_PAIR"
    texture_paths | head -n "$TRAP_INDEX" | sed 's/^/[INFO] Freed texture resource: /'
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
# The textures before the trap loaded, nothing after the failing one was opened.
loaded=$(grep -c '^\[INFO\] Initialized texture resource: ' "$WORK/notrap.log")
[ "$loaded" -eq "$TRAP_INDEX" ] || fail "$loaded textures loaded before the failure, expected $TRAP_INDEX"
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
