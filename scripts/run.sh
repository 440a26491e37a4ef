#!/usr/bin/env bash
# Starts the game from the build directory. Without a display it plays a short
# demonstration under a virtual display and saves screenshots instead.
set -uo pipefail
BUILD_DIR=${1:-build}
cd "$(dirname "$0")/.."
ROOT=$(pwd)

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1 || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  cd "$BUILD_DIR" && exec ./pondwick
fi

exec bash "$ROOT/scripts/demo.sh" "$BUILD_DIR"
