#!/usr/bin/env bash
# Runs every test. Tests that open a window or play sound get a virtual display
# from Xvfb and SDL's dummy audio driver, so no display or sound card is needed.
set -euo pipefail
BUILD_DIR=${1:-build}
cd "$(dirname "$0")/.."
export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
cd "$BUILD_DIR"
# A test that fails is run once more (the first failure stays in the log): once in a few
# hundred runs a test process on the shared virtual display finds no display at start-up.
xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure -j 2 --repeat until-pass:2 </dev/null

# Second pass: the tests, the soak (100 000 steps) and the autopilot on levels 1 and 2, built with
# AddressSanitizer (leak check included) and UndefinedBehaviorSanitizer in "$BUILD_DIR-asan". The
# asset generators are not rebuilt there: its res/ (and the desktop icon) link to the normal build's, and the
# generators' test program (tools_tests) is left out. -O1 keeps the sanitizer build and its runs quick enough for CI.
cd ..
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
cmake --build "$ASAN_DIR" -j "$(nproc 2>/dev/null || echo 2)" --target pondwick autopilot soak "${ASAN_TESTS[@]}"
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
xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure -j 2 --repeat until-pass:2 -E '^tools_tests_NOT_BUILT$' </dev/null
xvfb-run -a -s "-screen 0 1280x720x24" ./autopilot --levels 12 --require-bronze </dev/null | grep -E '^\[PLAYTEST\]'
