#!/usr/bin/env bash
# Installs the game into a temporary prefix with `cmake --install` and checks what a desktop
# expects there (the game, its res/, the menu entry, a 256 x 256 icon); then starts the
# installed game from another folder, which has no res/, on a display of its own: it must find its
# resources beside itself, open its window "Pondwick" and show the title there (a shot of that
# window, 1280 x 720, that is not black), and quit cleanly on SIGTERM with status 0.
# Usage: install.sh <build dir>   (runs itself under a display of its own)

set -u

BUILD_DIR=$(cd "${1:-.}" && pwd)

# The title is read from the game's own window, on a display no other test's windows share.
# shellcheck source=../support/e2e.sh
source "$(dirname "$0")/../support/e2e.sh"
e2e_own_display "$BUILD_DIR"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
command -v xdotool >/dev/null || { echo "missing xdotool"; exit 1; }
e2e_begin install

PREFIX="$WORK/prefix"
cmake --install "$BUILD_DIR" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; fail "cmake --install"; exit 1; }

GAME="$PREFIX/bin/pondwick"
[ -x "$GAME" ] || fail "no executable game at bin/pondwick"
for file in shader/texture_quad.vs font/default.ttf gfx/titleBG.png gfx/cutscene/ending3.png music/title.ogg sound/gulp.ogg; do
    [ -s "$PREFIX/share/pondwick/res/$file" ] || fail "missing share/pondwick/res/$file"
done
[ "$(find "$PREFIX/share/pondwick/res" -type f | wc -l)" = "$(find -L "$BUILD_DIR/res" -type f | wc -l)" ] ||
    fail "share/pondwick/res holds another number of files than the build's res/"
DESKTOP="$PREFIX/share/applications/pondwick.desktop"
grep -qx 'Exec=pondwick' "$DESKTOP" || fail "the menu entry does not start pondwick"
grep -qx 'Icon=pondwick' "$DESKTOP" || fail "the menu entry names no icon"
ICON="$PREFIX/share/icons/hicolor/256x256/apps/pondwick.png"
[ "$(identify -format '%w %h %m' "$ICON" 2>/dev/null)" = "256 256 PNG" ] || fail "no 256 x 256 PNG icon"

# Start it from a folder without res/ (with a relative progress folder, which must stay
# relative to where the game was started).
ELSEWHERE="$WORK/elsewhere"
mkdir -p "$ELSEWHERE/progress"
LOG="$WORK/game.log"
(cd "$ELSEWHERE" && PONDWICK_DATA_DIR=progress exec "$GAME") >"$LOG" 2>&1 &
GAME_PID=$!
SHOT="$WORK/title.png"
mean=0
window=""
size=""
for i in $(seq 1 120); do
    sleep 0.5
    kill -0 "$GAME_PID" 2>/dev/null || break
    grep -q '^\[INFO\] No saved progress yet' "$LOG" || continue
    # The window of this game's process, by its title.
    window=$(xdotool search --pid "$GAME_PID" --name '^Pondwick$' 2>/dev/null | head -n 1)
    [ -n "$window" ] || continue
    import -window "$window" "$SHOT" 2>/dev/null || continue
    size=$(identify -format '%w %h' "$SHOT" 2>/dev/null)
    mean=$(convert "$SHOT" -format "%[fx:mean]" info: 2>/dev/null || echo 0)
    [ "$mean" != "0" ] && break
done
kill -TERM "$GAME_PID" 2>/dev/null
wait "$GAME_PID"
status=$?
GAME_PID=""
[ -n "$window" ] || fail "no window \"Pondwick\" of the game's process"
[ "$size" = "1280 720" ] || fail "the game's window is \"$size\", not 1280 x 720"
[ "$mean" != "0" ] || fail "the title never showed in the game's window"
[ $status -eq 0 ] || fail "exit status $status"
[ "$(tail -n 1 "$LOG")" = "[INFO] Game exited" ] || fail "did not end with the quit path"
grep -qx "\[INFO\] Reading resources from: $PREFIX/bin/../share/pondwick/res" "$LOG" ||
    fail "resources not read from the installed share folder"
grep -q '^\[ERROR\]' "$LOG" && fail "errors in the log"
[ -s "$ELSEWHERE/progress/progress.txt" ] || fail "progress not saved in the folder named relative to the start"

[ $failures -eq 0 ] || tail -n 20 "$LOG"
e2e_end install
