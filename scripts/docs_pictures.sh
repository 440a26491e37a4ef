#!/usr/bin/env bash
# Makes the pictures of README.md again, from an autopilot run of all five levels under Xvfb
# (run it after any change to the art): docs/level.png (level 3 in play), docs/title.png
# (the title after the ending, with every level's medal), docs/cutscene.png (level 1's
# cutscene), docs/ending.png and docs/clip.gif (level 1: gathering food and the first
# delivery, about 4 seconds at 800 x 450). Needs ImageMagick (`scripts/setup.sh demo` installs it).
#
#   scripts/docs_pictures.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
BUILD_ABS=$(cd "$BUILD_DIR" && pwd)
DOCS=$(pwd)/docs
cmake --build "$BUILD_DIR" -j "$(nproc 2>/dev/null || echo 2)" --target pondwick autopilot >/dev/null

export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export PONDWICK_DATA_DIR="$WORK/data"
mkdir -p "$PONDWICK_DATA_DIR" "$WORK/frames" "$DOCS"

(cd "$BUILD_ABS" && xvfb-run -a -s "-screen 0 1280x720x24" ./autopilot --pictures "$WORK/frames" </dev/null) |
  grep -E '^\[PLAYTEST\]'

for picture in level title cutscene ending; do
  if [ ! -s "$WORK/frames/$picture.png" ]; then
    echo "The autopilot made no $picture.png" >&2
    exit 1
  fi
  cp "$WORK/frames/$picture.png" "$DOCS/$picture.png"
done
# Two steps of 15 ms between frames: 3 hundredths of a second each.
convert -delay 3 -loop 0 "$WORK"/frames/clip_*.png -resize 800x450 -layers Optimize "$DOCS/clip.gif"
ls -l "$DOCS"/level.png "$DOCS"/title.png "$DOCS"/cutscene.png "$DOCS"/ending.png "$DOCS"/clip.gif
