#!/usr/bin/env bash
# Valgrind memcheck of two short runs, on demand (it takes several minutes):
#   1. the real game binary: start-up, the title screen for a few seconds, a quit request
#      (SIGTERM, which SDL turns into the window's close request) and the quit path;
#   2. the soak for a few hundred steps: title, level buttons, cutscenes, levels with pauses,
#      retries and exits, the final cutscene and the endings, then the quit path.
# Errors whose stack touches the game's own code (namespace pondwick, or a file under src/,
# tools/ or tests/) fail the run; what is left inside the GL driver, X11 or SDL's dummy audio is
# counted and shown, not failed (tools/valgrind/driver.supp hides the common driver noise).
# Usage: tools/valgrind/memcheck.sh [build dir] [soak steps]   (build dir: a normal build, default build)
set -u

cd "$(dirname "$0")/../.."
ROOT=$(pwd)
BUILD_DIR=$(cd "${1:-build}" && pwd)
STEPS=${2:-600}

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x720x24" bash "$0" "$BUILD_DIR" "$STEPS"
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export LIBGL_ALWAYS_SOFTWARE=1
# llvmpipe's worker threads only multiply the driver's noise; one is enough.
export LP_NUM_THREADS=1

command -v valgrind >/dev/null || { echo "valgrind is not installed"; exit 1; }
[ -x "$BUILD_DIR/pondwick" ] || { echo "missing $BUILD_DIR/pondwick"; exit 1; }
[ -x "$BUILD_DIR/soak" ] || { echo "missing $BUILD_DIR/soak"; exit 1; }

OUT=$(mktemp -d /tmp/pondwick_memcheck_XXXXXX)
echo "memcheck: logs in $OUT"
# Progress goes to a folder of this run, never the player's own.
mkdir -p "$OUT/progress"
export PONDWICK_DATA_DIR="$OUT/progress"
VALGRIND=(valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite
    --track-origins=no --num-callers=30 --suppressions="$ROOT/tools/valgrind/driver.supp" --gen-suppressions=all)

# Error blocks (from the line naming the error to the end of its stack) that touch the game's code.
game_errors() {
    awk '
        /^==[0-9]+== ([A-Z]|[0-9,]+ bytes in ).*(Invalid|uninitialised|Conditional jump|Mismatched|overlap|definitely lost|Syscall param|Argument)/ {
            if (block != "" && game) print block "\n"
            block = $0; game = 0; inblock = 1; next
        }
        inblock && /^==[0-9]+== *$/ { if (block != "" && game) print block "\n"; block = ""; inblock = 0; next }
        inblock { block = block "\n" $0; if ($0 ~ /pondwick::|\(src\/|\/src\/|\/tools\/|\/tests\//) game = 1 }
        END { if (block != "" && game) print block }
    ' "$1"
}

summary() {
    grep -E '== ERROR SUMMARY|definitely lost:|indirectly lost:' "$1" | sed 's/^==[0-9]*== /    /'
}

failures=0

# 1. The game binary.
mkdir -p "$OUT/game"
ln -s "$(cd "$BUILD_DIR/res" && pwd -P)" "$OUT/game/res"
(cd "$OUT/game" && exec "${VALGRIND[@]}" --log-file="$OUT/game.vg" "$BUILD_DIR/pondwick") >"$OUT/game.log" 2>&1 &
pid=$!
for _ in $(seq 1 3000); do
    grep -qxF "[INFO] Initialized music resource: res/music/victory.ogg" "$OUT/game.log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done
sleep 10
kill -TERM "$pid" 2>/dev/null
for _ in $(seq 1 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
kill -KILL "$pid" 2>/dev/null
wait "$pid"
status=$?
echo "1. pondwick: exit status $status, last line: $(tail -n 1 "$OUT/game.log")"
summary "$OUT/game.vg"
errors=$(game_errors "$OUT/game.vg")
if [ -n "$errors" ]; then
    echo "   errors in the game's code:"; echo "$errors" | head -n 80
    failures=$((failures + 1))
else
    echo "   no error in the game's code"
fi
[ "$status" -eq 0 ] && [ "$(tail -n 1 "$OUT/game.log")" = "[INFO] Game exited" ] || failures=$((failures + 1))

# 2. The soak, a few hundred steps.
(cd "$BUILD_DIR" && exec "${VALGRIND[@]}" --log-file="$OUT/soak.vg" ./soak --steps "$STEPS" --no-autopilot --draw-every 50 --watchdog 0) \
    >"$OUT/soak.log" 2>&1
status=$?
echo "2. soak --steps $STEPS: exit status $status, last line: $(tail -n 1 "$OUT/soak.log")"
grep '^\[SOAK\] \(steps soaked\|scene entries\)' "$OUT/soak.log" | sed 's/^/   /'
summary "$OUT/soak.vg"
errors=$(game_errors "$OUT/soak.vg")
if [ -n "$errors" ]; then
    echo "   errors in the game's code:"; echo "$errors" | head -n 80
    failures=$((failures + 1))
else
    echo "   no error in the game's code"
fi
[ "$status" -eq 0 ] || failures=$((failures + 1))

if [ "$failures" -ne 0 ]; then
    echo "memcheck: $failures problem(s); logs in $OUT"
    exit 1
fi
echo "memcheck: clean"
