#!/usr/bin/env bash
# Bad resource files through the real game binary. For every kind of resource (PNG image, OGG sound,
# OGG music, TrueType font, shader source) one file is made missing, empty, truncated, or of the wrong
# format, in a copy of res/ in a temporary directory. Start-up must end through the loader's error
# lines, "[ERROR] Unable to load resource! Exiting...", the free lines of what was loaded, "[INFO] Game
# exited" and status 1 - or, where the library accepts what is left of a cut file, load and run. A named
# pipe in place of a file fails at once, never waiting for a writer.
# Images of another colour layout (RGB without alpha, paletted, grey, grey with alpha, 16 bits per
# channel) must load, look the same where they are drawn, and run. Each run has a time limit, so a
# hang fails the test; built with the sanitizers, any report on standard error fails it too.
# Usage: bad_resources.sh <build dir>   (needs an X display; runs itself under a display of its own when none is set)

set -u

BUILD_DIR=$(cd "${1:-.}" && pwd)
GAME="$BUILD_DIR/pondwick"
# The real directory: a sanitizer build links its res/ to the normal build's.
RES=$(cd "$BUILD_DIR/res" 2>/dev/null && pwd -P) || { echo "missing $BUILD_DIR/res"; exit 1; }

# Screenshots read the whole screen and input goes to whatever is under the pointer, so
# this test always takes a display of its own (other tests open windows on the shared one).
if [ -z "${PONDWICK_E2E_DISPLAY:-}" ]; then
    export PONDWICK_E2E_DISPLAY=1
    exec bash "$(dirname "$0")/../support/with_display.sh" bash "$0" "$BUILD_DIR"
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# The failures are made on purpose and nobody would dismiss their message boxes.
export PONDWICK_NO_MESSAGE_BOX=1
export LIBGL_ALWAYS_SOFTWARE="${LIBGL_ALWAYS_SOFTWARE:-1}"

[ -x "$GAME" ] || { echo "missing $GAME"; exit 1; }
for tool in convert import compare; do
    command -v "$tool" >/dev/null || { echo "missing $tool (imagemagick)"; exit 1; }
done

# Seconds a start-up may take before it counts as hung (a sanitizer build loads several times slower).
START_LIMIT=${BAD_RESOURCES_START_LIMIT:-240}
# Seconds the game runs on the title screen in the cases that load.
RUN_SECONDS=2
# The bottom-left corner of the title screen shows only the title picture (the cursor starts
# elsewhere), so a title picture of another layout must give the same pixels there.
SHOT_REGION="400x60+0+660"

WORK=$(mktemp -d /tmp/pondwick_bad_resources_XXXXXX)
GAME_PID=""
cleanup() {
    [ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

failures=0
SUMMARY=""
LAST_LINE="[INFO] Initialized music resource: res/music/victory.ogg"
# Every resource the game loads: one entry of each list of its asset list (the shader pair counts once).
ASSET_LIST="$(cd "$(dirname "$0")/../.." && pwd)/src/engine/asset_list.h"
[ -f "$ASSET_LIST" ] || { echo "missing $ASSET_LIST"; exit 1; }
RESOURCE_COUNT=$(for list in SHADERS PICTURES STORY_PICTURES FONTS SOUNDS MUSIC; do
    sed -n "/^#define PONDWICK_$list(X)/,/[^\\]\$/p" "$ASSET_LIST" | grep -c 'X([A-Z0-9_]*,'
done | awk '{ total += $1 } END { print total }')
VS=res/shader/texture_quad.vs
FS=res/shader/texture_quad.fs

# Sample inputs of the wrong kind.
printf 'Not a picture, a sound, a font or a shader: just a line of text.\n' >"$WORK/text.txt"
head -c 4096 /dev/urandom >"$WORK/noise.bin"
cp "$RES/sound/blip.ogg" "$WORK/sound.ogg"
cp "$RES/gfx/cursor.png" "$WORK/picture.png"
# A shader source longer than its 2047-byte slot: valid GLSL padded with comment lines.
{
    cat "$RES/shader/texture_quad.fs"
    for _ in $(seq 1 80); do echo "// padding line that makes this source longer than the slot it is read into"; done
} >"$WORK/long.fs"

# Writes the variant $2 of resource file $1 (relative to res/) into the case tree $3.
make_variant() {
    local file=$1 variant=$2 dir=$3
    local target="$dir/res/$file" source="$RES/$file"
    rm -f "$target"
    case "$variant" in
    missing) ;;
    empty) : >"$target" ;;
    truncated) head -c "$(($(stat -c %s "$source") / 2))" "$source" >"$target" ;;
    header) head -c 64 "$source" >"$target" ;;
    text) cp "$WORK/text.txt" "$target" ;;
    noise) cp "$WORK/noise.bin" "$target" ;;
    ogg) cp "$WORK/sound.ogg" "$target" ;;
    png) cp "$WORK/picture.png" "$target" ;;
    long) cp "$WORK/long.fs" "$target" ;;
    fifo) mkfifo "$target" ;;
    doubled)
        # A quarter of the file written twice in its middle: every chunk header still reads.
        local size quarter
        size=$(stat -c %s "$source")
        quarter=$((size / 4))
        { head -c $((size / 2)) "$source"; tail -c +$((size / 2 + 1)) "$source" | head -c "$quarter"
          tail -c +$((size / 2 + 1)) "$source"; } >"$target" ;;
    rgb) convert "$source" -alpha off -define png:color-type=2 -depth 8 "PNG24:$target" ;;
    palette) convert "$source" -define png:color-type=3 "PNG8:$target" ;;
    grey) convert "$source" -alpha off -colorspace Gray -define png:color-type=0 -depth 8 "PNG:$target" ;;
    greyalpha) convert "$source" -colorspace Gray -define png:color-type=4 -depth 8 "PNG:$target" ;;
    deep) convert "$source" -define png:color-type=6 -depth 16 "PNG64:$target" ;;
    *) echo "unknown variant $variant"; return 1 ;;
    esac
}

# The PNG colour type a layout variant must have produced (byte 25 of the file) and its bit depth (byte 24).
expected_png_layout() {
    case "$1" in
    rgb) echo "8 2" ;;
    palette) echo "8 3" ;;
    grey) echo "8 0" ;;
    greyalpha) echo "8 4" ;;
    deep) echo "16 6" ;;
    esac
}

# Runs the game in directory $1 with output to $2. With $3 = run, waits for the last resource line,
# lets the game run RUN_SECONDS more and ends it with SIGTERM (a quit request); without, lets it end
# by itself. With $4 set, saves a screenshot of the running game's window there. Prints the status,
# or "hung" when a limit passed.
run_game() {
    local dir=$1 log=$2 mode=$3 shot=${4:-}
    (cd "$dir" && exec "$GAME") >"$log" 2>"$log.err" </dev/null &
    GAME_PID=$!
    local waited=0 limit=$((START_LIMIT * 10)) hung=0 ran=0
    while kill -0 "$GAME_PID" 2>/dev/null; do
        if [ "$mode" = run ] && [ "$ran" -eq 0 ] && grep -qxF -- "$LAST_LINE" "$log"; then
            ran=1
            sleep "$RUN_SECONDS"
            if [ -n "$shot" ]; then
                # The first frame may be late on a busy machine: a black corner is not a drawn title.
                local attempt
                for attempt in $(seq 1 40); do
                    kill -0 "$GAME_PID" 2>/dev/null || break
                    import -window root "$shot" 2>>"$log.err"
                    [ "$(convert "$shot" -crop "$SHOT_REGION" +repage -format '%[fx:mean>0.02]' info: 2>/dev/null)" = 1 ] &&
                        break
                    sleep 0.5
                done
            fi
            kill -TERM "$GAME_PID" 2>/dev/null
            waited=$((limit - 300)) # 30 s for the quit path
        fi
        if [ "$waited" -ge "$limit" ]; then
            hung=1
            kill -KILL "$GAME_PID" 2>/dev/null
            break
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    wait "$GAME_PID"
    local status=$?
    GAME_PID=""
    if [ "$hung" -eq 1 ]; then echo hung; else echo "$status"; fi
}

# The loader's own error line for a failed file of kind $1.
loader_error_prefix() {
    case "$1" in
    texture) echo "[ERROR] Unable to load image: res/$2 | " ;;
    sound) echo "[ERROR] Unable to load sound: res/$2 | " ;;
    music) echo "[ERROR] Unable to load music: res/$2 | " ;;
    font) echo "[ERROR] Unable to load font: res/$2 | " ;;
    shader) echo "[ERROR] Unable to compile shader: #" ;;
    esac
}

resource_error_line() {
    case "$1" in
    shader) echo "[ERROR] Unable to initialize shader resource: $VS & $FS" ;;
    *) echo "[ERROR] Unable to initialize $1 resource: res/$2" ;;
    esac
}

# Checks common to every run: the status ($4), no sanitizer report, the quit path's last lines,
# everything loaded freed.
check_clean_exit() {
    local name=$1 log=$2 status=$3 expected=$4
    local ok=1
    if [ "$status" != "$expected" ]; then
        echo "FAIL [$name]: exit status $status, expected $expected"
        ok=0
    fi
    if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: (Address|Leak|UndefinedBehavior)Sanitizer' "$log.err"; then
        echo "FAIL [$name]: sanitizer report"
        sed -n '1,60p' "$log.err"
        ok=0
    fi
    if [ "$(tail -n 1 "$log")" != "[INFO] Game exited" ]; then
        echo "FAIL [$name]: last line is not \"[INFO] Game exited\""
        ok=0
    fi
    if ! grep -qxF "[INFO] Quitting SDL2" "$log"; then
        echo "FAIL [$name]: no \"[INFO] Quitting SDL2\""
        ok=0
    fi
    local loaded freed
    loaded=$(grep -cE '^\[INFO\] Initialized (shader|texture|font|sound|music) resource: ' "$log")
    freed=$(grep -cE '^\[INFO\] Freed (shader|texture|font|sound|music) resource: ' "$log")
    if [ "$loaded" -ne "$freed" ]; then
        echo "FAIL [$name]: $loaded resources loaded, $freed freed"
        ok=0
    fi
    [ "$ok" -eq 1 ]
}

# Checks that start-up failed on file $3 of kind $2 the ordinary way.
check_failed_start() {
    local name=$1 kind=$2 file=$3 log=$4
    local ok=1 prefix resource_line
    prefix=$(loader_error_prefix "$kind" "$file")
    resource_line=$(resource_error_line "$kind" "$file")
    # The loader's line (or, for a source too long for its slot, the slot's line), then the resource's
    # line, then the start-up's line, in this order.
    local errors
    errors=$(grep -n '^\[ERROR\]' "$log")
    local loader_at resource_at exit_at
    loader_at=$(grep -nF -- "$prefix" "$log" | head -n 1 | cut -d: -f1)
    [ -z "$loader_at" ] && loader_at=$(grep -nF -- "[ERROR] Shader source is longer than 2047 bytes: res/$file" "$log" |
        head -n 1 | cut -d: -f1)
    resource_at=$(grep -nxF -- "$resource_line" "$log" | head -n 1 | cut -d: -f1)
    exit_at=$(grep -nxF -- "[ERROR] Unable to load resource! Exiting..." "$log" | head -n 1 | cut -d: -f1)
    if [ -z "$loader_at" ] || [ -z "$resource_at" ] || [ -z "$exit_at" ] ||
        [ "$loader_at" -ge "$resource_at" ] || [ "$resource_at" -ge "$exit_at" ]; then
        echo "FAIL [$name]: error lines missing or out of order:"
        echo "$errors" | head -n 10
        ok=0
    fi
    if grep -qxF -- "$LAST_LINE" "$log"; then
        echo "FAIL [$name]: loading went on to the end"
        ok=0
    fi
    [ "$ok" -eq 1 ]
}

check_loaded_and_ran() {
    local name=$1 log=$2
    local ok=1 loaded
    loaded=$(grep -cE '^\[INFO\] Initialized (shader|texture|font|sound|music) resource: ' "$log")
    if [ "$loaded" -ne "$RESOURCE_COUNT" ]; then
        echo "FAIL [$name]: $loaded of $RESOURCE_COUNT resources loaded"
        ok=0
    fi
    if grep -q '^\[ERROR\]' "$log"; then
        echo "FAIL [$name]: error lines:"
        grep '^\[ERROR\]' "$log" | head -n 5
        ok=0
    fi
    [ "$ok" -eq 1 ]
}

# One case: kind, file under res/, variant, expectation (fail: start-up must fail on the file;
# either: failing or loading and running are both sound; load: must load and run; silent: a music
# piece that must load as silence with its one warning line, and the game run).
run_case() {
    local kind=$1 file=$2 variant=$3 expect=$4
    local name="$kind $variant ($file)"
    local dir="$WORK/case"
    rm -rf "$dir"
    mkdir -p "$dir"
    cp -rs "$RES" "$dir/res"
    if ! make_variant "$file" "$variant" "$dir"; then
        echo "FAIL [$name]: could not make the file"
        failures=$((failures + 1))
        return
    fi
    local log="$WORK/game.log"
    local mode=wait
    [ "$expect" != fail ] && mode=run
    local status
    status=$(run_game "$dir" "$log" "$mode")
    local outcome ok=1
    if [ "$status" = hung ]; then
        echo "FAIL [$name]: no exit within the time limit"
        ok=0
        outcome="hung"
    elif grep -qxF -- "[ERROR] Unable to load resource! Exiting..." "$log"; then
        outcome="start-up stopped, quit path, status $status"
        if [ "$expect" = load ] || [ "$expect" = silent ]; then
            echo "FAIL [$name]: start-up failed, expected the file to load"
            grep '^\[ERROR\]' "$log" | head -n 5
            ok=0
        fi
        check_failed_start "$name" "$kind" "$file" "$log" || ok=0
        check_clean_exit "$name" "$log" "$status" 1 || ok=0
    else
        outcome="loaded all $RESOURCE_COUNT, ran, quit on SIGTERM, status $status"
        if [ "$expect" = fail ]; then
            echo "FAIL [$name]: start-up did not fail"
            ok=0
        fi
        check_loaded_and_ran "$name" "$log" || ok=0
        check_clean_exit "$name" "$log" "$status" 0 || ok=0
        if [ "$expect" = silent ] &&
            [ "$(grep -c "^\[WARNING\] Damaged music, played as silence: res/$file | " "$log")" != 1 ]; then
            echo "FAIL [$name]: not one \"[WARNING] Damaged music, played as silence\" line"
            ok=0
        fi
    fi
    if [ "$ok" -eq 1 ]; then
        SUMMARY+="ok    $name: $outcome"$'\n'
    else
        SUMMARY+="FAIL  $name: $outcome"$'\n'
        failures=$((failures + 1))
        echo "--- log tail [$name]"; tail -n 15 "$log"; head -n 30 "$log.err"
    fi
}

capture_title() {
    local dir=$1 out=$2
    local log="$WORK/shot.log"
    local status
    status=$(run_game "$dir" "$log" run "$out.full.png")
    [ "$status" = 0 ] && [ -f "$out.full.png" ] && convert "$out.full.png" -crop "$SHOT_REGION" +repage "$out" 2>/dev/null
}

# One layout case: the image must load and the title picture look as before.
run_layout_case() {
    local file=$1 variant=$2
    local name="texture $variant ($file)"
    local dir="$WORK/case"
    rm -rf "$dir"
    mkdir -p "$dir"
    cp -rs "$RES" "$dir/res"
    make_variant "$file" "$variant" "$dir" || { echo "FAIL [$name]: could not make the file"; failures=$((failures + 1)); return; }
    local layout
    layout=$(od -A n -t u1 -j 24 -N 2 "$dir/res/$file" | tr -s ' ' | sed 's/^ //')
    if [ "$layout" != "$(expected_png_layout "$variant")" ]; then
        echo "FAIL [$name]: made a PNG of depth and colour type \"$layout\", wanted \"$(expected_png_layout "$variant")\""
        failures=$((failures + 1))
        return
    fi
    run_case texture "$file" "$variant" load
    if [ "$file" = gfx/titleBG.png ] && [ "$variant" != palette ] && [ -f "$WORK/reference.png" ]; then
        local reference="$WORK/reference.png"
        # The grey variants are compared with a grey reference; the rest with the original picture.
        if [ "$variant" = grey ] || [ "$variant" = greyalpha ]; then
            reference="$WORK/reference_grey.png"
        fi
        if capture_title "$dir" "$WORK/variant.png"; then
            local differing
            differing=$(compare -metric AE -fuzz 2% "$reference" "$WORK/variant.png" null: 2>&1)
            if [ "$differing" != 0 ]; then
                echo "FAIL [$name]: title picture differs from the reference in $differing pixels"
                SUMMARY+="FAIL  $name: picture differs in $differing pixels"$'\n'
                failures=$((failures + 1))
            else
                SUMMARY+="ok    $name: same pixels as the reference"$'\n'
            fi
        else
            echo "FAIL [$name]: no screenshot"
            failures=$((failures + 1))
        fi
    fi
}

echo "bad_resources.sh: $GAME with $RES"

# A sanitizer build starts several times slower: it runs one case of each kind of fault
# (every kind of file, every layout) rather than all of them, to stay inside the test's time limit.
if grep -q '^PONDWICK_SANITIZE:BOOL=ON' "$BUILD_DIR/CMakeCache.txt" 2>/dev/null; then
    run_case texture gfx/player.png truncated fail
    run_case texture gfx/player.png noise fail
    for variant in rgb palette grey greyalpha deep; do
        run_case texture gfx/player.png "$variant" load
    done
    run_case sound sound/blip.ogg header fail
    run_case sound sound/blip.ogg fifo fail
    run_case sound sound/blip.ogg truncated either
    run_case music music/title.ogg png fail
    run_case music music/title.ogg truncated silent
    run_case font font/default.ttf truncated either
    run_case font font/default.ttf noise fail
    run_case shader shader/texture_quad.fs long fail
    run_case shader shader/texture_quad.vs truncated fail
    echo "--- bad resource cases (sanitizer build: one of each kind)"
    printf '%s' "$SUMMARY"
    [ "$failures" -eq 0 ] || { echo "bad_resources.sh: $failures failure(s)"; exit 1; }
    echo "bad_resources.sh: all cases passed"
    exit 0
fi

# Reference pictures of the title's corner: the original and a grey title picture, the grey one
# made from an RGBA PNG (which the game loads without conversion).
mkdir -p "$WORK/case"
cp -rs "$RES" "$WORK/case/res"
capture_title "$WORK/case" "$WORK/reference.png" || echo "warning: no reference screenshot; pixel comparisons skipped"
rm -f "$WORK/case/res/gfx/titleBG.png"
convert "$RES/gfx/titleBG.png" -colorspace Gray -colorspace sRGB -define png:color-type=6 "PNG32:$WORK/case/res/gfx/titleBG.png"
capture_title "$WORK/case" "$WORK/reference_grey.png" || rm -f "$WORK/reference.png"
rm -rf "$WORK/case"

# Images: a sprite sheet with transparency, and the opaque title picture.
for variant in missing empty truncated header text ogg noise doubled fifo; do
    run_case texture gfx/player.png "$variant" fail
done
# A story picture (decoded only while shown) and a level's large picture (decoded while the title
# runs) are checked whole at start-up all the same.
for variant in doubled fifo; do
    run_case texture gfx/cutscene/c01s01.png "$variant" fail
    run_case texture gfx/gamePlane.png "$variant" fail
done
for variant in rgb palette grey greyalpha deep; do
    run_layout_case gfx/player.png "$variant"
    run_layout_case gfx/titleBG.png "$variant"
done
# Sounds: a cut OGG may still decode to its first half; either way nothing may break.
for variant in missing empty header text png noise fifo; do
    run_case sound sound/blip.ogg "$variant" fail
done
run_case sound sound/blip.ogg truncated either
# Music: the title piece, which plays at once.
for variant in missing empty header text png noise fifo; do
    run_case music music/title.ogg "$variant" fail
done
run_case music music/title.ogg truncated silent
# The font, opened three times.
for variant in missing empty header text png ogg noise fifo; do
    run_case font font/default.ttf "$variant" fail
done
run_case font font/default.ttf truncated either
# Shader sources: both stages.
for variant in missing empty truncated text png long fifo; do
    run_case shader shader/texture_quad.fs "$variant" fail
done
for variant in missing empty truncated noise; do
    run_case shader shader/texture_quad.vs "$variant" fail
done

echo "--- bad resource cases"
printf '%s' "$SUMMARY"
if [ "$failures" -ne 0 ]; then
    echo "bad_resources.sh: $failures failure(s)"
    exit 1
fi
echo "bad_resources.sh: all cases passed"
