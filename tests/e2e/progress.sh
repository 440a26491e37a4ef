#!/usr/bin/env bash
# Progress through the real game binary: a saved file is loaded at start-up and written back
# on quit unchanged (mute included); a damaged file is kept beside a fresh one; a missing folder
# means no saving, said once; --reset-progress starts afresh. Each run reaches the title and is
# asked to quit with SIGTERM.
# Usage: progress.sh <build dir>   (needs an X display; runs itself under a display of its own when none is set)

set -u

BUILD_DIR=$(cd "${1:-.}" && pwd)
GAME="$BUILD_DIR/pondwick"

if [ -z "${DISPLAY:-}" ]; then
    exec bash "$(dirname "$0")/../support/with_display.sh" bash "$0" "$BUILD_DIR"
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
[ -x "$GAME" ] || { echo "missing $GAME"; exit 1; }

# shellcheck source=../support/e2e.sh
source "$(dirname "$0")/../support/e2e.sh"
e2e_begin progress

# run <log> <data dir> [arguments...]: starts the game from the build folder, waits until the
# title is being built (the progress line is logged just before), then asks it to quit.
run() {
    local log=$1 data=$2
    shift 2
    (cd "$BUILD_DIR" && PONDWICK_DATA_DIR="$data" exec "$GAME" "$@") >"$log" 2>&1 &
    GAME_PID=$!
    local i
    for i in $(seq 1 600); do
        grep -qE '^\[INFO\] (Loaded progress|No saved progress yet)|^\[WARNING\] (Saved progress|Progress will not)' "$log" && break
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    sleep 0.5
    kill -TERM "$GAME_PID" 2>/dev/null
    wait "$GAME_PID"
    local status=$?
    GAME_PID=""
    [ $status -eq 0 ] || fail "$log: exit status $status"
    [ "$(tail -n 1 "$log")" = "[INFO] Game exited" ] || fail "$log: did not end with the quit path"
}

# The progress lines of a file, comments left out.
entries() { grep -v '^#' "$1"; }

SAVED="pondwick-progress 1
muted yes
level 1 gold 5010 412
level 2 silver 9000 455
level 3 unlocked 0 120
level 4 locked -1 -1
level 5 locked -1 -1
end"

# 1. A saved file is loaded and written back on quit as it was.
data="$WORK/kept"
mkdir -p "$data"
printf '# written by hand\n%s\n' "$SAVED" >"$data/progress.txt"
run "$WORK/kept.log" "$data"
grep -qx "\[INFO\] Loaded progress: $data/progress.txt" "$WORK/kept.log" || fail "kept: no load line"
grep -qx "\[INFO\] Saved progress: $data/progress.txt" "$WORK/kept.log" || fail "kept: not saved on quit"
[ "$(entries "$data/progress.txt")" = "$SAVED" ] || { fail "kept: progress changed"; cat "$data/progress.txt"; }
grep -q '^\[WARNING\]' "$WORK/kept.log" && fail "kept: unexpected warning"

# 2. --reset-progress deletes it before the start: the game starts and quits with a fresh file.
run "$WORK/reset.log" "$data" --reset-progress
grep -qx "\[INFO\] Progress reset: $data/progress.txt" "$WORK/reset.log" || fail "reset: no reset line"
grep -qx "\[INFO\] No saved progress yet: $data/progress.txt" "$WORK/reset.log" || fail "reset: progress still read"
grep -qx 'level 1 unlocked -1 -1' "$data/progress.txt" || fail "reset: not fresh"
grep -qx 'muted no' "$data/progress.txt" || fail "reset: mute kept"

# 3. A damaged file: a warning, the file kept aside byte for byte, a fresh file written on quit.
data="$WORK/damaged"
mkdir -p "$data"
printf 'pondwick-progress 1\nmuted no\nlevel 1 gold 50' >"$data/progress.txt"
cp "$data/progress.txt" "$WORK/damaged.original"
run "$WORK/damaged.log" "$data"
grep -qx "\[WARNING\] Saved progress is cut short at line 3, starting afresh; the file is kept as $data/progress.txt.bad" \
    "$WORK/damaged.log" || { fail "damaged: no warning"; grep WARNING "$WORK/damaged.log"; }
cmp -s "$data/progress.txt.bad" "$WORK/damaged.original" || fail "damaged: the bad file was not kept"
grep -qx 'level 1 unlocked -1 -1' "$data/progress.txt" || fail "damaged: no fresh file"

# 4. A missing folder: the game runs without saving, says so once and creates nothing.
data="$WORK/missing"
run "$WORK/missing.log" "$data"
[ "$(grep -c '^\[WARNING\]' "$WORK/missing.log")" = 1 ] || fail "missing: not exactly one warning"
grep -q "^\[WARNING\] Progress will not be saved: $data | " "$WORK/missing.log" || fail "missing: no warning"
[ -e "$data" ] && fail "missing: the folder was created"

e2e_end progress
