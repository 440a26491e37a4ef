#!/usr/bin/env bash
# Installs the Debian packages that building, testing and generating the assets need.
# Only missing packages are installed, so a second run returns at once.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libglew-dev libcglm-dev libgl1-mesa-dri
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libpng-dev libfreetype-dev libvorbis-dev libogg-dev
  xvfb xauth xdotool imagemagick x11-utils xfonts-base
  clang-tidy cppcheck python3
)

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
