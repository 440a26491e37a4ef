#!/usr/bin/env bash
# End to end: the real pondwick binary under X with real input events from xdotool.
# The title appears; clicking level 1 starts its cutscene; SPACE starts the level; P
# pauses and ESC returns to the title; SIGTERM ends the game with "[INFO] Game exited"
# and status 0. Screens are checked by reading pixels of screenshots at places that must
# show something, never by comparing whole images.
# With PONDWICK_E2E_KEYS_ONLY=1 the same road is taken with the keyboard alone and no mouse
# event at all: Enter opens the level that holds the title's focus.
set -uo pipefail
BUILD_DIR=$(cd "${1:-.}" && pwd)

# Screenshots read the whole screen and input goes to whatever is under the pointer, so
# this test always takes a display of its own (other tests open windows on the shared one).
if [ -z "${PONDWICK_E2E_DISPLAY:-}" ]; then
  export PONDWICK_E2E_DISPLAY=1
  exec bash "$(dirname "$0")/../support/with_display.sh" bash "$0" "$BUILD_DIR"
fi
export SDL_AUDIODRIVER=dummy

WORK=$(mktemp -d)
trap 'kill -9 $pid 2>/dev/null; rm -rf "$WORK"' EXIT
cd "$BUILD_DIR" || exit 1
./pondwick > "$WORK/log.txt" 2>&1 &
pid=$!

fail() {
  echo "FAIL: $*"
  cp "$WORK/shot.png" "$BUILD_DIR/e2e_play_failure.png" 2>/dev/null
  exit 1
}

shot() {
  import -window root "$WORK/shot.png" 2>/dev/null
}

# "r g b" of the window pixel (x, y) in the last screenshot.
pixel() {
  convert "$WORK/shot.png" -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]" info:
}

# Mean colour (three numbers 0 to 255) of a w x h box at (x, y).
box_mean() {
  convert "$WORK/shot.png" -crop "$3x$4+$1+$2" +repage -format "%[fx:int(255*mean.r)] %[fx:int(255*mean.g)] %[fx:int(255*mean.b)]" info:
}

# How many pixels of a w x h box at (x, y) are warm orange like the creature's fur.
warm_pixels() {
  convert "$WORK/shot.png" -crop "$3x$4+$1+$2" +repage txt:- 2>/dev/null |
    awk -F'[(),]' 'NR > 1 { r = $2; g = $3; b = $4; if (r > 150 && r > g + 25 && g > b + 25) n++ } END { print n + 0 }'
}

# Polls screenshots until the named check passes (or 90 s pass).
wait_for() {
  local check=$1
  for _ in $(seq 1 90); do
    kill -0 $pid 2>/dev/null || fail "the game ended early while waiting for $check"
    shot && $check && return 0
    sleep 1
  done
  fail "timed out waiting for $check"
}

is_title() {
  # The sky above the logo is bright blue and the logo's lettering is warm and bright.
  read -r r g b <<< "$(pixel 100 60)"
  [ "$b" -gt 150 ] && [ "$b" -gt "$r" ] || return 1
  read -r r g b <<< "$(pixel 560 210)"
  [ $((r + g + b)) -gt 300 ]
}

is_cutscene() {
  # The narration screen: the dark wooden table round the frame, the narration card's
  # light paper (red over green over blue) left of its words, and a picture that shows something.
  # The title's sky fails the first test, the level's grass the second.
  read -r r g b <<< "$(pixel 40 120)"
  [ $((r + g + b)) -lt 300 ] || return 1
  read -r r g b <<< "$(pixel 212 600)"
  [ $((r + g + b)) -gt 600 ] && [ "$r" -gt "$g" ] && [ "$g" -gt "$b" ] || return 1
  read -r r g b <<< "$(pixel 640 250)"
  [ $((r + g + b)) -gt 60 ]
}

is_level() {
  # Grass fills the field (a stretch of it below the creature, so a flower or a pickup on it
  # changes little), and the creature stands at its start below the mistress.
  read -r r g b <<< "$(box_mean 540 590 200 60)"
  [ "$g" -gt "$r" ] && [ "$g" -gt "$b" ] && [ "$g" -gt 60 ] || return 1
  [ "$(warm_pixels 610 440 90 70)" -gt 20 ]
}

# Mean brightness (0 to 765) of a wide stretch of the field right of the mistress and clear of
# the pause panel: pickups and messages cover only a little of it, and a pause halves it.
grass_brightness() {
  convert "$WORK/shot.png" -crop 250x250+960+150 +repage -format "%[fx:int(mean*765)]" info:
}

# The game samples the keyboard once per step before reading the step's events, so a
# press and its release that reach it between two samples would cancel out: hold keys
# long enough for a slow software-rendered frame to pass.
key() {
  xdotool keydown "$1"; sleep 1; xdotool keyup "$1"; sleep 0.5
}

click() {
  xdotool mousemove "$1" "$2"; sleep 0.3
  xdotool mousedown 1; sleep 1; xdotool mouseup 1; sleep 0.5
}

wait_for is_title
echo "title shown"
window=$(xdotool search --name '^Pondwick$' | head -n 1)
[ -n "$window" ] && xdotool windowfocus "$window" 2>/dev/null

if [ -n "${PONDWICK_E2E_KEYS_ONLY:-}" ]; then
  key Return
else
  click 256 500
fi
wait_for is_cutscene
echo "level 1's cutscene shown"

[ -z "${PONDWICK_E2E_KEYS_ONLY:-}" ] && xdotool mousemove 640 600
key space
wait_for is_level
echo "level 1 shown with the creature"
before=$(grass_brightness)

is_dimmed() {
  [ "$(grass_brightness)" -lt $((before * 3 / 4)) ]
}
key p
wait_for is_dimmed
echo "paused: the field dims ($before -> $(grass_brightness))"

key Escape
wait_for is_title
echo "ESC returned to the title"

kill -TERM $pid
wait $pid
status=$?
[ $status -eq 0 ] || fail "exit status $status after SIGTERM"
tail -n 1 "$WORK/log.txt" | grep -qx '\[INFO\] Game exited' || fail "the last log line is not [INFO] Game exited"
echo "SIGTERM: [INFO] Game exited, status 0"
echo "PASS"
