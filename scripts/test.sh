#!/usr/bin/env bash
# Runs every test. Tests that open a window or play sound get a virtual display
# from Xvfb and SDL's dummy audio driver, so no display or sound card is needed.
set -euo pipefail
BUILD_DIR=${1:-build}
cd "$(dirname "$0")/.."
export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
WITH_DISPLAY="$(pwd)/tests/support/with_display.sh"
# Tests run side by side, one per core, but no more than memory allows: a test of the sanitizer
# build may take about a GiB. PONDWICK_TEST_JOBS sets the number by hand.
default_jobs() {
    local cores memory_gib
    cores=$(nproc 2>/dev/null || echo 2)
    memory_gib=$(awk '/^MemAvailable:/ { print int($2 / 1048576) }' /proc/meminfo 2>/dev/null || echo 2)
    [ "$memory_gib" -lt "$cores" ] && cores=$memory_gib
    [ "$cores" -lt 2 ] && cores=2
    echo "$cores"
}
JOBS=${PONDWICK_TEST_JOBS:-$(default_jobs)}
# The one fault of the test display a test may be run again for: the game's own log line saying it
# found no display at start-up. The display is proven to take connections first and never resets
# itself between tests (tests/support/with_display.sh), so this is not expected; it stays a named
# exception in case the X server refuses a connection for a reason of its own.
DISPLAY_FAULT='^\[ERROR\] Unable to initialize SDL2 \(Video\) \| (no display found|No available video device)'
RETRIED=()

# The output of test $1 in ctest's log of the last run.
test_output() {
    awk -v name="$1" '
        $0 ~ "^[0-9]+/[0-9]+ Test: " && substr($0, index($0, ": ") + 2) == name { inside = 1 }
        inside { print }
        inside && index($0, "\"" name "\" end time:") == 1 { exit }
    ' Testing/Temporary/LastTest.log
}

# Runs ctest (arguments passed on) under a display of its own. Every test that fails fails the run,
# except one whose output shows the display fault above: that test alone is run once more (under a
# fresh display), and named in the summary. In the sanitizer pass a ctest entry is a whole suite
# ("Suite.*", one process), so the suite that showed the fault is what runs again.
ctest_run() {
    if "$WITH_DISPLAY" ctest --output-on-failure -j "$JOBS" "$@" </dev/null; then
        return 0
    fi
    local failed=() name retry=()
    mapfile -t failed < <(sed 's/^[0-9]*://' Testing/Temporary/LastTestsFailed.log)
    for name in "${failed[@]}"; do
        if ! test_output "$name" | grep -qE "$DISPLAY_FAULT"; then
            echo "test.sh: $name failed (not the display fault): the run fails"
            return 1
        fi
        retry+=("$name")
    done
    # ctest failed without naming a failed test: nothing to run again, the run fails.
    [ "${#retry[@]}" -gt 0 ] || return 1
    RETRIED+=("${retry[@]}")
    local pattern
    pattern=$(printf '%s\n' "${retry[@]}" | sed 's/[][\.*^$()+?{}|]/\\&/g' | paste -sd '|')
    echo "test.sh: run again for the display fault: ${retry[*]}"
    "$WITH_DISPLAY" ctest --output-on-failure -j "$JOBS" -R "^($pattern)\$" </dev/null
}

# Names every test (or suite, "Suite.*") that was run again; the run passes only if each passed then.
retried_report() {
    if [ "${#RETRIED[@]}" -eq 0 ]; then
        echo "test.sh: no test was run again"
        return
    fi
    echo "test.sh: ${#RETRIED[@]} test(s) or suite(s) run again after the display fault:"
    printf '  %s\n' "${RETRIED[@]}"
}
# On the way out, whatever the outcome: the background work below is stopped, and the summary of
# tests run again is printed.
on_exit() {
    local pid
    for pid in $(jobs -p); do kill -TERM "$pid" 2>/dev/null; done
    retried_report
}
trap on_exit EXIT

# Second pass: the tests, the soak (100 000 steps) and the autopilot on levels 1 and 2, built with
# AddressSanitizer (leak check included) and UndefinedBehaviorSanitizer in "$BUILD_DIR-asan". The
# asset generators are not rebuilt there: its res/ (and the desktop icon) link to the normal build's, and the
# generators' test program (tools_tests) is left out. -O1 keeps the sanitizer build and its runs quick enough for CI.
# Each suite of the test programs runs in one process there (tests/CMakeLists.txt): a sanitizer
# process costs several times as much to start and to end as a normal one.
# That build is a second full build: it runs in the background while the first pass runs. It keeps
# the normal priority: lowered, it took 29 minutes on two cores that other work kept busy, where
# the whole first pass beside it took 6.
ASAN_DIR="${BUILD_DIR}-asan"
mkdir -p "$ASAN_DIR"
for generated in res icon; do
  if [ -d "$ASAN_DIR/$generated" ] && [ ! -L "$ASAN_DIR/$generated" ]; then rm -rf "${ASAN_DIR:?}/$generated"; fi
  ln -sfn "$(cd "$BUILD_DIR" && pwd)/$generated" "$ASAN_DIR/$generated"
done
# The same warnings-as-errors choice as the normal build (CI turns it on for both).
cmake -S . -B "$ASAN_DIR" -DPONDWICK_SANITIZE=ON -DPONDWICK_WERROR="${PONDWICK_WERROR:-OFF}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" >/dev/null
# One test program per folder of tests/ (see tests/CMakeLists.txt).
mapfile -t ASAN_TESTS < <(find tests -mindepth 2 -name '*_test.cpp' | cut -d/ -f2 | sort -u | grep -vx tools | sed 's/$/_tests/')
ASAN_BUILD_LOG="$ASAN_DIR/sanitizer_build.log"
cmake --build "$ASAN_DIR" -j "$(nproc 2>/dev/null || echo 2)" --target pondwick autopilot soak "${ASAN_TESTS[@]}" \
    >"$ASAN_BUILD_LOG" 2>&1 </dev/null &
asan_build_pid=$!

cd "$BUILD_DIR"
ctest_run
cd ..

echo "test.sh: first pass done; waiting for the sanitizer build (log: $ASAN_BUILD_LOG)"
if ! wait "$asan_build_pid"; then
    cat "$ASAN_BUILD_LOG"
    echo "test.sh: the sanitizer build failed (its output above)"
    exit 1
fi
echo "test.sh: sanitizer build done"
# Leaks inside system libraries are suppressed (each entry explained in the file). Mesa's DRI driver
# is kept loaded to the end (preloaded), so what it keeps is named, not "<unknown module>"; the
# sanitizer's link-order check would refuse the preload.
export LSAN_OPTIONS="suppressions=$(pwd)/tools/sanitizers/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:verify_asan_link_order=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Mesa's EGL library is kept loaded the same way: the start-failure test's offscreen driver
# loads it through EGL and unloads it at SDL_Quit, which would leave its allocations unnamed.
DRI_DRIVER=$(find /usr/lib -name swrast_dri.so -print -quit 2>/dev/null || true)
EGL_MESA=$(find /usr/lib -name libEGL_mesa.so.0 -print -quit 2>/dev/null || true)
PRELOAD="$DRI_DRIVER${EGL_MESA:+ $EGL_MESA}"
PRELOAD="${PRELOAD# }"
[ -n "$PRELOAD" ] && export LD_PRELOAD="$PRELOAD"
cd "$ASAN_DIR"
# The autopilot plays beside the tests, under a display of its own; its lines are printed after.
"$WITH_DISPLAY" ./autopilot --levels 12 --require-bronze >autopilot.log 2>&1 </dev/null &
autopilot_pid=$!
ctest_run -E '^tools_tests_NOT_BUILT$'
autopilot_status=0
wait "$autopilot_pid" || autopilot_status=$?
grep -E '^\[PLAYTEST\]' autopilot.log || true
if [ "$autopilot_status" -ne 0 ]; then
    cat autopilot.log
    echo "test.sh: the autopilot failed in the sanitizer build (status $autopilot_status, its output above)"
    exit 1
fi
