#!/usr/bin/env bash
# Progress as a player meets it, through the real game binary with real input from xdotool:
#   1. a damaged progress file: the title shows a notice on a panel until the first click (which
#      starts nothing), and the levels whose lines still read are kept and saved at once;
#   2. a worse attempt (level 1 played out without feeding) leaves the level's record as it was,
#      in the game and on disk;
#   3. after a restart the record is loaded as it was, without any notice.
# Screens are checked by comparing parts of screenshots, never whole images.
# Usage: progress_record.sh <build dir>
set -u
BUILD_DIR=$(cd "${1:-.}" && pwd)
GAME="$BUILD_DIR/pondwick"
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)

# shellcheck source=../support/e2e.sh
source "$(dirname "$0")/../support/e2e.sh"
# Screenshots read the whole screen and input goes to whatever is under the pointer.
e2e_own_display "$BUILD_DIR"
export SDL_AUDIODRIVER=dummy
[ -x "$GAME" ] || { echo "missing $GAME"; exit 1; }
e2e_begin progress_record

# Level 1's button, where the title puts it.
layout() { sed -n "s/.*$1 = \([0-9.]*\)f;.*/\1/p" "$SOURCE_DIR/src/game/title_layout.h" | cut -d. -f1; }
BUTTON_X=$(layout TITLE_BUTTON_X)
BUTTON_Y=$(layout TITLE_BUTTON_Y)
# The notice stands in the middle of the title; this box lies inside its panel.
NOTICE_BOX="400x60+440+330"

DATA="$WORK/data"
mkdir -p "$DATA"
LOG="$WORK/game.log"

start() {
    (cd "$BUILD_DIR" && PONDWICK_DATA_DIR="$DATA" exec "$GAME") >>"$LOG" 2>&1 &
    GAME_PID=$!
}

stop() {
    kill -TERM "$GAME_PID" 2>/dev/null
    wait "$GAME_PID"
    local status=$?
    GAME_PID=""
    [ $status -eq 0 ] || fail "exit status $status"
    [ "$(tail -n 1 "$LOG")" = "[INFO] Game exited" ] || fail "did not end with the quit path"
}

# wait_log <count> <pattern> <seconds>: until the log holds the pattern at least count times.
wait_log() {
    local i
    for i in $(seq 1 $(($3 * 2))); do
        [ "$(grep -c -- "$2" "$LOG")" -ge "$1" ] && return 0
        kill -0 "$GAME_PID" 2>/dev/null || { fail "the game ended while waiting for $2"; return 1; }
        sleep 0.5
    done
    fail "timed out waiting for $2"
    return 1
}

shot() { import -window root "$WORK/$1.png" 2>/dev/null; }

# Share (0 to 100) of the pixels in the notice's box that differ clearly between two shots.
changed_share() {
    local differing
    convert "$WORK/$1.png" -crop "$NOTICE_BOX" +repage "$WORK/box1.png"
    convert "$WORK/$2.png" -crop "$NOTICE_BOX" +repage "$WORK/box2.png"
    differing=$(compare -metric AE -fuzz 12% "$WORK/box1.png" "$WORK/box2.png" null: 2>&1 | cut -d' ' -f1)
    case "$differing" in
    '' | *[!0-9.]*) echo 0 ;;
    *) echo $((${differing%.*} * 100 / (400 * 60))) ;;
    esac
}

# "r g b" of the pixel (x, y) in a shot.
pixel() {
    convert "$WORK/$1.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

click() {
    xdotool mousemove "$1" "$2"; sleep 0.3
    xdotool mousedown 1; sleep 1; xdotool mouseup 1; sleep 0.5
}

key() {
    xdotool keydown "$1"; sleep 1; xdotool keyup "$1"; sleep 0.5
}

# The level lines of the progress file.
levels() { grep '^level ' "$DATA/progress.txt"; }

# 1. Cut inside level 3's line: levels 1 and 2 read.
printf 'pondwick-progress 1\nmuted no\nlevel 1 silver 6600 260\nlevel 2 bronze 9000 310\nlevel 3 unlo' >"$DATA/progress.txt"
cp "$DATA/progress.txt" "$WORK/damaged"
EXPECTED="level 1 silver 6600 260
level 2 bronze 9000 310
level 3 unlocked -1 -1
level 4 locked -1 -1
level 5 locked -1 -1"

start
wait_log 1 '^\[INFO\] Saved progress' 60
grep -qx "\[WARNING\] Saved progress is cut short at line 5, keeping levels 1 and 2; the file is kept as $DATA/progress.txt.bad" "$LOG" ||
    fail "damaged: no warning"
cmp -s "$DATA/progress.txt.bad" "$WORK/damaged" || fail "damaged: the old file was not kept as it was"
[ "$(levels)" = "$EXPECTED" ] || { fail "damaged: the kept levels were not saved"; levels; }
# Give the title a few frames to show.
sleep 3
xdotool mousemove 640 700
sleep 1
shot notice
# The first click dismisses the notice, wherever it lands (here on level 1's button), and starts nothing.
click "$BUTTON_X" "$BUTTON_Y"
xdotool mousemove 640 700
sleep 2
shot dismissed
share=$(changed_share notice dismissed)
[ "$share" -ge 30 ] || fail "the notice did not show, or stayed after the click ($share% of its box changed)"
read -r r g b <<<"$(pixel dismissed 100 60)"
[ $((r + g + b)) -gt 90 ] || fail "the click that dismissed the notice left the title"
echo "notice shown and dismissed ($share% of its box changed)"

# 2. Level 1 played out without feeding the mistress: worse than the silver on record.
click "$BUTTON_X" "$BUTTON_Y"
sleep 2
key space
xdotool mousemove 640 360
# Two minutes of play; the result panel then waits for a key, and the result is saved as it closes.
for i in $(seq 1 80); do
    [ "$(grep -c '^\[INFO\] Saved progress' "$LOG")" -ge 2 ] && break
    kill -0 "$GAME_PID" 2>/dev/null || break
    [ "$i" -gt 24 ] && key Return
    sleep 5
done
wait_log 2 '^\[INFO\] Saved progress' 5 && echo "level 1 played out"
[ "$(levels)" = "$EXPECTED" ] || { fail "worse attempt: the record changed"; levels; }
stop

# 3. A restart loads the record as it was, and tells nothing.
: >"$LOG"
start
wait_log 1 '^\[INFO\] Loaded progress' 60
sleep 3
xdotool mousemove 640 700
sleep 1
shot restarted
grep -q '^\[WARNING\]' "$LOG" && fail "restart: unexpected warning"
share=$(changed_share dismissed restarted)
[ "$share" -lt 10 ] || fail "restart: the title differs where the notice stood ($share%)"
stop
[ "$(levels)" = "$EXPECTED" ] || { fail "restart: the record changed"; levels; }

e2e_end progress_record
