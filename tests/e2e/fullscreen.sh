#!/usr/bin/env bash
# End to end: F11 on a 1920 x 1080 screen, with no window manager and with one (evilwm).
#  - No window manager: nothing honours the full screen request, so the window stays 1280 x 720,
#    the log says so, and the window shows the whole picture as before (not the lower-left part
#    of a 1920 x 1080 one). F11 again leaves it as it is.
#  - evilwm: the window fills the screen and shows the whole picture scaled to it; F11 again
#    brings back the 1280 x 720 window. A resize below the minimum stops at 640 x 360 (its
#    picture is WindowFitTest's to check).
# Pictures are compared at 1280 x 720 by their root-mean-square difference, not pixel by pixel
# (the title's creature moves).
# Usage: fullscreen.sh <build dir>
set -u
BUILD_DIR=$(cd "${1:-.}" && pwd)

# A screen larger than the window, of its own (input goes to whatever is under the pointer).
if [ -z "${PONDWICK_E2E_DISPLAY:-}" ]; then
    export PONDWICK_E2E_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$BUILD_DIR"
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# shellcheck source=../support/e2e.sh
source "$(dirname "$0")/../support/e2e.sh"
e2e_begin fullscreen
for tool in xdotool import compare convert evilwm; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh test installs it)"; exit 1; }
done
WM_PID=""
trap '[ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2>/dev/null; [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null; rm -rf "$WORK"' EXIT

WINDOW=""
LOG=""

# Starts the game and waits for its window to show the title; sets WINDOW.
game_start() {
    LOG="$WORK/$1.log"
    mkdir -p "$WORK/data-$1"
    (cd "$BUILD_DIR" && PONDWICK_DATA_DIR="$WORK/data-$1" exec ./pondwick) >"$LOG" 2>&1 &
    GAME_PID=$!
    WINDOW=""
    for _ in $(seq 1 120); do
        sleep 0.5
        kill -0 "$GAME_PID" 2>/dev/null || break
        grep -q '^\[INFO\] No saved progress yet' "$LOG" || continue
        WINDOW=$(xdotool search --name '^Pondwick$' 2>/dev/null | head -n 1)
        [ -n "$WINDOW" ] && window_shot "$WORK/probe.png" && [ "$(mean "$WORK/probe.png")" != "0" ] && return 0
    done
    fail "$1: the title never showed"
    return 1
}

game_stop() {
    kill -TERM "$GAME_PID" 2>/dev/null
    wait "$GAME_PID"
    local status=$?
    GAME_PID=""
    [ $status -eq 0 ] || fail "$1: exit status $status"
    grep -q '^\[ERROR\]' "$LOG" && fail "$1: errors in the log"
}

window_shot() { import -window "$WINDOW" "$1" 2>/dev/null; }
mean() { convert "$1" -format "%[fx:mean]" info: 2>/dev/null || echo 0; }
size() { xdotool getwindowgeometry "$WINDOW" | awk '/Geometry/ { print $2 }'; }
# Root-mean-square difference (0 to 1) of two pictures, both brought to 1280 x 720 (through files:
# ImageMagick's policy refuses pipes).
difference() {
    convert "$1" -resize '1280x720!' "$WORK/a.png" && convert "$2" -resize '1280x720!' "$WORK/b.png" &&
        compare -metric RMSE "$WORK/a.png" "$WORK/b.png" null: 2>&1 | sed -E 's/.*\((.*)\)/\1/'
}
# Passes when the two pictures show the same. The title's movement leaves about 0.05; the lower-left
# part of a 1920 x 1080 picture in the window leaves 0.3, a picture cut to a corner 0.55.
same_picture() {
    local d
    d=$(difference "$2" "$3")
    awk -v d="$d" 'BEGIN { exit !(d ~ /^[0-9.]+$/ && d + 0 < 0.15) }' ||
        fail "$1: the picture differs from the window's before F11 (RMSE $d)"
}
# Presses F11 with the pointer over the window and waits until the log has $2 lines of $3.
f11() {
    xdotool mousemove --window "$WINDOW" 640 360
    xdotool keydown --window "$WINDOW" F11
    sleep 0.3
    xdotool keyup --window "$WINDOW" F11
    for _ in $(seq 1 40); do
        [ "$(grep -c "$2" "$LOG")" -ge "$3" ] && { sleep 1; return 0; }
        sleep 0.25
    done
    fail "$1: no '$2' line after F11"
}

REFUSED='^\[INFO\] Full screen not granted by the window system; staying in a window$'

# No window manager.
if game_start bare; then
    window_shot "$WORK/before.png"
    [ "$(size)" = "1280x720" ] || fail "bare: the window starts at $(size)"
    f11 bare "$REFUSED" 1
    [ "$(size)" = "1280x720" ] || fail "bare: the window is $(size) after F11"
    window_shot "$WORK/after.png"
    same_picture "bare F11" "$WORK/before.png" "$WORK/after.png"
    f11 "bare second F11" "$REFUSED" 2
    window_shot "$WORK/again.png"
    same_picture "bare second F11" "$WORK/before.png" "$WORK/again.png"
    game_stop bare
fi

# With a window manager.
# Its default font is not among the base X fonts.
evilwm -fn fixed >"$WORK/wm.log" 2>&1 &
WM_PID=$!
sleep 1
kill -0 "$WM_PID" 2>/dev/null || { fail "evilwm did not start"; cat "$WORK/wm.log"; }
if game_start wm; then
    window_shot "$WORK/wm_before.png"
    f11 wm '^\[INFO\] Full screen on$' 1
    [ "$(size)" = "1920x1080" ] || fail "wm: the window is $(size) in full screen"
    window_shot "$WORK/wm_full.png"
    same_picture "wm full screen" "$WORK/wm_before.png" "$WORK/wm_full.png"
    f11 "wm back" '^\[INFO\] Full screen off$' 1
    [ "$(size)" = "1280x720" ] || fail "wm: the window is $(size) after leaving full screen"
    xdotool windowsize "$WINDOW" 160 90
    sleep 1
    [ "$(size)" = "640x360" ] || fail "wm: resized to 160 x 90, the window is $(size)"
    game_stop wm
fi

if [ $failures -ne 0 ]; then
    tail -n 20 "$LOG"
    mkdir -p "$BUILD_DIR/e2e_fullscreen_failure"
    cp "$WORK"/*.png "$BUILD_DIR/e2e_fullscreen_failure/" 2>/dev/null
    echo "screenshots in $BUILD_DIR/e2e_fullscreen_failure/"
fi
e2e_end fullscreen
