#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows program, cross-built on Debian 13 and proven under Wine: installs what is
# missing, builds Qt for Windows once into a cache outside the clone (see windows-qt.sh),
# cross-builds the program and its tests, runs the tests under Wine, and makes the installer
# and the zip.
#   bash scripts/windows.sh          everything
#   bash scripts/windows.sh bench    start-up and memory under Wine, against their floor
# The .exe, the installer and the zip land in build-windows/, with the complete source of the
# .exe beside them: the program's own and Debian's source package of the Qt linked in. On an
# older Debian all of it runs in a Debian 13 root (debian13.sh): Qt 6.8's Windows platform,
# which tells Windows screen readers what they need, wants Debian 13's cross compiler and Qt
# tools, and its tests Wine 10.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" != trixie ]; then
    exec bash "$root/scripts/debian13.sh" bash "$root/scripts/windows.sh" "$@"
fi
build="$root/build-windows"

packages=(
    g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev # the cross compiler, and the tools
    qt6-base-dev qt6-base-dev-tools   # Qt's host tools (moc, rcc), the same version
    googletest                        # GoogleTest's sources, built with the cross compiler
    wine wine64 fonts-liberation      # the Windows program's tests, under Wine
    xvfb xauth xdotool openbox x11-utils python3-gi gir1.2-wnck-3.0 # on a desktop, for real,
    g++ libx11-dev                    #   with the end-to-end tests' X probe
    nsis zip unzip python3-pefile     # the installer, the portable zip, checks of the .exe,
    git                               #   and the program's source beside them
)
source "$root/scripts/install.sh"
install_missing "${packages[@]}"

source "$root/scripts/windows-qt.sh" # sets qt_windows
source "$root/scripts/windows-wine.sh" # sets WINEPREFIX
toolchain=(
    -DCMAKE_TOOLCHAIN_FILE="$qt_windows/lib/cmake/Qt6/qt.toolchain.cmake"
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)

if [ "${1:-}" = bench ]; then
    # Start-up and memory under Wine, beside a one-text window built the same way.
    cmake -S "$root" -B "$build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF "${toolchain[@]}" \
        -DKESTRINE_BENCH=ON -DKESTRINE_TESTS=OFF >/dev/null
    cmake --build "$build-bench" -j2 --target startup_probe
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
        bash "$root/tests/e2e/on-desktop.sh" bash "$root/tests/windows/on-wine.sh" \
        /usr/bin/python3 "$root/bench/wine-startup.py" "$build-bench/startup_probe.exe"
    exit 0
fi

# Qt's toolchain file adds the Windows Qt to where the cross build looks, then loads ours. The
# plugins (the Windows platform above all) are linked into each program: Debian's Qt leaves
# them out unless asked, which suits its shared Qt, not a static one.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF "${toolchain[@]}" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine >/dev/null
cmake --build "$build" -j2

# The tests under Wine, on a virtual screen with a window manager, as Windows always has one
# (without one, Wine waits a second for every window it hides to be withdrawn), one at a time
# (some set Wine's screen scale).
wine_tests="$root/tests/windows"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
    bash "$root/tests/e2e/on-desktop.sh" bash "$wine_tests/on-wine.sh" \
    ctest --test-dir "$build" -j1 --output-on-failure

# The real program on Wine's Windows platform, driven with real input under a window manager,
# at 100 % and with Wine's screen at 200 %.
g++ -O2 -o "$build/xprobe" "$root/tests/e2e/xprobe.cpp" -lX11
for scale in 1 2; do
    xvfb-run -a -s "-screen 0 2560x1440x24 -nolisten tcp -noreset" \
        bash "$root/tests/e2e/on-desktop.sh" bash "$wine_tests/on-wine.sh" \
        bash "$wine_tests/at-dpi.sh" $((96 * scale)) bash "$wine_tests/scenario.sh" \
        "$build/orvenal-kestrine.exe" "$build/xprobe" "$build/picture-probe.exe" "$scale"
done

# What Windows screen readers are told, through UI Automation, once a client has made contact.
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
    bash "$root/tests/e2e/on-desktop.sh" bash "$wine_tests/on-wine.sh" \
    bash "$wine_tests/screen-reader.sh" "$build/orvenal-kestrine.exe" "$build/uia-client.exe" \
    "$build/xprobe"

# The packages: the .exe stripped of its symbols, in an installer and in a portable zip.
version=$(sed -n 's/^project(OrvenalKestrine VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
package="$build/package"
rm -rf "$package"
mkdir -p "$package"
x86_64-w64-mingw32-strip -o "$package/orvenal-kestrine.exe" "$build/orvenal-kestrine.exe"
/usr/bin/python3 "$wine_tests/program.py" "$package/orvenal-kestrine.exe" "$version" \
    "$WINEPREFIX/drive_c/windows/system32"
# The licence: the program's terms and where its source is, then the notices and licences of
# exactly what the linker took into the .exe (its map says which objects of which libraries).
sed -e "s/@VERSION@/$version/" -e "s/@QT_VERSION@/$qt_version/" \
    "$root/packaging/windows/licence.txt" >"$package/terms.txt"
/usr/bin/python3 "$root/packaging/windows/notices.py" write "$build/orvenal-kestrine.map" \
    "$qt_windows" "$package/terms.txt" "$package/LICENSE.txt"
rm "$package/terms.txt"
# The complete source of the .exe beside the packages: the program's, as built (the commit,
# with any change not yet committed), and Debian's source package of the Qt linked in.
rm -f "$build"/orvenal-kestrine-*-source.tar.gz "$build"/qt6-base_*
git_here=(git -c safe.directory="$root" -C "$root")
"${git_here[@]}" archive --format=tar.gz --prefix="orvenal-kestrine-$version/" \
    -o "$build/orvenal-kestrine-$version-source.tar.gz" \
    "$("${git_here[@]}" stash create 2>/dev/null | grep . || echo HEAD)"
cp "$qt_windows"/source-package/qt6-base_* "$build/"
installer="$build/orvenal-kestrine-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DEXE="$package/orvenal-kestrine.exe" \
    -DLICENCE="$package/LICENSE.txt" -DOUT="$installer" "$root/packaging/windows/installer.nsi"
zip="$build/orvenal-kestrine-$version-windows.zip"
rm -f "$zip"
(cd "$package" && zip -q -9 "$zip" orvenal-kestrine.exe LICENSE.txt)
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
    bash "$root/tests/e2e/on-desktop.sh" bash "$wine_tests/on-wine.sh" \
    bash "$wine_tests/installer.sh" "$installer" "$zip" "$build"
echo "Made $build/orvenal-kestrine.exe, $installer and $zip, with their source beside them"
