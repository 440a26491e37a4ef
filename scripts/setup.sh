#!/usr/bin/env bash
# Installs the Debian packages one kind of work needs; only missing packages are installed, so a
# second run returns at once.
#   setup.sh run    building and running the game: compiler, CMake, the SDL2 family, GLEW, cglm
#                   and the libraries of the picture and sound generators (`make run`)
#   setup.sh demo   the headless demonstration when there is no display: a virtual X server and
#                   the screenshot tools (scripts/run.sh asks for it)
#   setup.sh test   all of the above, and the test, benchmark and lint tools (`make test`)
set -euo pipefail

RUN_PACKAGES=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libglew-dev libcglm-dev libgl1-mesa-dri
  libcairo2-dev libpng-dev libfreetype-dev libvorbis-dev libogg-dev
)
DEMO_PACKAGES=(xvfb xauth imagemagick)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xdotool x11-utils xfonts-base evilwm
  clang-tidy cppcheck python3
)

case "${1:-run}" in
  run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  demo) PACKAGES=("${DEMO_PACKAGES[@]}") ;;
  test) PACKAGES=("${RUN_PACKAGES[@]}" "${DEMO_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *) echo "usage: $0 [run|demo|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
