#!/usr/bin/env bash
# Headless demonstration: runs the game under Xvfb with SDL's dummy audio driver,
# saves a screenshot, then asks the game to quit with SIGTERM.
set -uo pipefail
BUILD_DIR=${1:-build}
cd "$(dirname "$0")/.."
BUILD_ABS=$(cd "$BUILD_DIR" && pwd)
SHOTS="$BUILD_ABS/screenshots"
mkdir -p "$SHOTS"

export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  cd "$1" || exit 1
  ./pondwick & pid=$!
  sleep 4
  import -window root "$2/demo.png" 2>/dev/null
  kill -TERM $pid
  wait $pid
' _ "$BUILD_ABS" "$SHOTS"
status=$?
echo "Screenshot saved to $SHOTS/demo.png"
exit $status
