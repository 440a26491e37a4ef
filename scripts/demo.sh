#!/usr/bin/env bash
# Headless demonstration: runs the game from the build directory under Xvfb with
# SDL's dummy audio driver, saves a screenshot of the title screen once a frame is
# on screen, then asks the game to quit with SIGTERM (SDL turns it into the same
# quit request as the window's close button). Exits 0 when the game shut down cleanly.
set -uo pipefail
BUILD_DIR=${1:-build}
cd "$(dirname "$0")/.."
BUILD_ABS=$(cd "$BUILD_DIR" && pwd)
SHOTS="$BUILD_ABS/screenshots"
SHOT="$SHOTS/title.png"
LOG="$BUILD_ABS/run.log"
mkdir -p "$SHOTS"
rm -f "$SHOT"

export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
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

if [ -f "$SHOT" ]; then
  echo "Screenshot saved to $SHOT"
else
  echo "No screenshot was taken"
fi
if [ $status -eq 0 ] && grep -q '^\[INFO\] Game exited$' "$LOG"; then
  exit 0
fi
echo "The game did not shut down cleanly (status $status); log: $LOG"
exit 1
