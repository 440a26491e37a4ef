#!/bin/sh
# Redraws the golden frames (in the source tree, as the golden test's update mode does; on an
# unchanged tree they come out the same) and copies those of play, levels 1, 4 and 5 in play,
# the pause and the result panel, as screenshots: scripts/play_shots.sh <build dir> <output dir>.
# Needs xvfb-run; progress goes to a fresh folder, never the player's own.
set -e
build=$(cd "${1:?build dir}" && pwd)
out=${2:?output dir}
mkdir -p "$out"
data=$(mktemp -d)
cd "$build"
PONDWICK_DATA_DIR="$data" PONDWICK_GOLDEN_UPDATE=1 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 \
    xvfb-run -a -s "-screen 0 1280x720x24" tests/engine_tests --gtest_filter='RendererGolden.*' >/dev/null
src=$(cd "$build"/../tests/golden && pwd)
cp "$src/level_one.png" "$out/level1.png"
cp "$src/level_four.png" "$out/level4.png"
cp "$src/level_five.png" "$out/level5.png"
cp "$src/level_one_paused.png" "$out/pause.png"
cp "$src/level_one_result.png" "$out/result.png"
rm -rf "$data"
echo "screenshots in $out"
