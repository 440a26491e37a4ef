#!/usr/bin/env bash
# The full playtest, on demand: the autopilot plays all five levels from the title under
# Xvfb with SDL's dummy audio driver, in a fresh data folder, and prints its results table
# (the one in README.md). With --spread it also plays from four different starts (the first
# steps of each level head off in a direction of their own) and prints every score, to show
# how much a result owes to the events that happened to come.
#
#   scripts/playtest.sh [BUILD_DIR] [--spread]
# Exits 1 when a level ends without a medal in the main run.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build
SPREAD=0
for argument in "$@"; do
  case "$argument" in
    --spread) SPREAD=1 ;;
    *) BUILD_DIR=$argument ;;
  esac
done
BUILD_ABS=$(cd "$BUILD_DIR" && pwd)
cmake --build "$BUILD_DIR" -j "$(nproc 2>/dev/null || echo 2)" --target pondwick autopilot >/dev/null || exit 1

export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
DATA_DIR=$(mktemp -d)
trap 'rm -rf "$DATA_DIR"' EXIT
export PONDWICK_DATA_DIR="$DATA_DIR"

play() { # play WANDER: prints the [PLAYTEST] lines, returns the autopilot's status
  rm -rf "${DATA_DIR:?}"/*
  (cd "$BUILD_ABS" && xvfb-run -a -s "-screen 0 1280x720x24" ./autopilot --require-bronze --start-wander "$1" </dev/null) |
    grep -E '^\[PLAYTEST\]'
  return "${PIPESTATUS[0]}"
}

lines=$(play 0)
status=$?
echo "$lines"
echo
echo "| Level | Score | Medal | Medal time | Bronze / silver / gold | Share of gold |"
echo "|---|---|---|---|---|---|"
echo "$lines" | sed -E 's/^\[PLAYTEST\] Level ([0-9]): score ([0-9]+), medal ([a-z]+), medal time ([^ ]+) \(bronze ([0-9]+), silver ([0-9]+), gold ([0-9]+); ([0-9]+)% of gold\)$/| \1 | \2 | \3 | \4 | \5 \/ \6 \/ \7 | \8 % |/'

if [ "$SPREAD" -eq 1 ]; then
  echo
  echo "Scores from other starts (levels 1 to 5):"
  for wander in 9 21 33 45; do
    scores=$(play "$wander" | sed -E 's/.*score ([0-9]+), medal ([a-z]+).*/\1 (\2)/' | paste -sd ' ')
    echo "  start $wander: $scores"
  done
fi
exit "$status"
