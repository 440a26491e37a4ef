#!/usr/bin/env bash
# Headless demonstration for machines without a display, under Xvfb with SDL's dummy
# audio driver:
#  1. the real game starts, a screenshot of its title screen is saved once a frame is
#     on screen, and SIGTERM asks it to quit (SDL turns it into the window's close request);
#  2. the autopilot plays level 1 from the title through its cutscene to the result,
#     saving a screenshot every 400 steps (6 seconds of game time).
# Both keep their progress in a fresh temporary folder, never in the player's own.
# Exits 0 when both ended cleanly.
set -uo pipefail
BUILD_DIR=${1:-build}
cd "$(dirname "$0")/.."
BUILD_ABS=$(cd "$BUILD_DIR" && pwd)
SHOTS="$BUILD_ABS/screenshots"
SHOT="$SHOTS/title.png"
LOG="$BUILD_ABS/run.log"
AUTOPILOT_LOG="$BUILD_ABS/autopilot.log"
mkdir -p "$SHOTS"
rm -f "$SHOTS"/*.png

export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
PONDWICK_DATA_DIR=$(mktemp -d "${TMPDIR:-/tmp}/pondwick-data-XXXXXX") || exit 1
export PONDWICK_DATA_DIR
trap 'rm -rf "$PONDWICK_DATA_DIR"' EXIT
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  cd "$1" || exit 1
  ./pondwick > >(tee "$3") & pid=$!
  # Software rendering on a busy machine can take a while for the first frame:
  # keep taking screenshots until one is not all black (or give up after 60 s).
  for i in $(seq 1 60); do
    sleep 1
    kill -0 $pid 2>/dev/null || break
    import -window root "$2" 2>/dev/null || continue
    mean=$(convert "$2" -format "%[fx:mean]" info: 2>/dev/null || echo 0)
    if [ "$mean" != "0" ]; then break; fi
  done
  kill -TERM $pid 2>/dev/null
  wait $pid
' _ "$BUILD_ABS" "$SHOT" "$LOG"
status=$?
sleep 0.2 # let tee finish writing the log

if [ $status -ne 0 ] || ! grep -q '^\[INFO\] Game exited$' "$LOG"; then
  echo "The game did not shut down cleanly (status $status); log: $LOG"
  exit 1
fi
echo "Title screenshot saved to $SHOT"

# A player's build leaves the autopilot out until it is wanted here.
cmake --build "$BUILD_ABS" --target autopilot >/dev/null || { echo "Could not build the autopilot"; exit 1; }
echo "The autopilot plays level 1..."
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  cd "$1" && ./autopilot --levels 1 --screenshots "$2" --every 400 --report "$1/playtest.txt"
' _ "$BUILD_ABS" "$SHOTS" > "$AUTOPILOT_LOG" 2>&1
status=$?
grep '^\[PLAYTEST\]' "$AUTOPILOT_LOG"
count=$(ls "$SHOTS"/level1_*.png 2>/dev/null | wc -l)
echo "Saved $count screenshots of level 1 to $SHOTS/ (log: $AUTOPILOT_LOG)"
if [ $status -ne 0 ] || ! grep -q '^\[INFO\] Game exited$' "$AUTOPILOT_LOG"; then
  echo "The autopilot did not end cleanly (status $status)"
  exit 1
fi
exit 0
