#!/usr/bin/env bash
# Runs every test. Tests that open a window or play sound get a virtual display
# from Xvfb and SDL's dummy audio driver, so no display or sound card is needed.
set -euo pipefail
BUILD_DIR=${1:-build}
cd "$(dirname "$0")/.."
export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
cd "$BUILD_DIR"
xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure -j 2 </dev/null
