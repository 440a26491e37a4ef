#!/usr/bin/env bash
# Builds the Debian package of the game, build/pondwick_<version>_amd64.deb: the game in
# /usr/bin, its res/ in /usr/share/pondwick, the menu entry and the icon, as `cmake --install`
# places them. Installs missing packages, builds what the package holds, then checks the
# package lists those files. It needs no test framework: the build is configured without the
# tests. Install it with `sudo apt install ./build/pondwick_*.deb`.
set -euo pipefail
BUILD_DIR=${1:-build}
cd "$(dirname "$0")/.."
bash scripts/setup.sh run
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc 2>/dev/null || echo 2)" \
    --target pondwick icon_asset
(cd "$BUILD_DIR" && cpack -G DEB >/dev/null)
PACKAGE=$(ls -t "$BUILD_DIR"/pondwick_*.deb | head -n 1)
CONTENTS=$(dpkg-deb -c "$PACKAGE")
for file in ./usr/bin/pondwick ./usr/share/pondwick/res/shader/texture_quad.vs \
    ./usr/share/applications/pondwick.desktop ./usr/share/icons/hicolor/256x256/apps/pondwick.png; do
    grep -q " $file\$" <<<"$CONTENTS" || { echo "The package lacks $file"; exit 1; }
done
echo "Built $PACKAGE"
