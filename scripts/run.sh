#!/usr/bin/env bash
# Starts the game from the build directory (it reads res/ from its working directory).
# Without a display it plays a short headless demonstration instead: the game runs
# under a virtual display, a screenshot is saved and the game is asked to quit.
set -uo pipefail
BUILD_DIR=${1:-build}
cd "$(dirname "$0")/.."
ROOT=$(pwd)

display_usable() {
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then return 0; fi
  if [ -z "${DISPLAY:-}" ]; then return 1; fi
  # Check the X server answers when the tool to ask it is installed.
  if command -v xdpyinfo >/dev/null 2>&1; then xdpyinfo >/dev/null 2>&1; return $?; fi
  return 0
}

if display_usable; then
  cd "$BUILD_DIR" && exec ./pondwick
fi

# The demonstration's virtual display and screenshot tools, when they are missing.
bash "$ROOT/scripts/setup.sh" demo || exit 1
exec bash "$ROOT/scripts/demo.sh" "$BUILD_DIR"
