#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows program, cross-built on Debian 13 and proven under Wine: installs what is
# missing, builds Qt for Windows once into a cache outside the clone (see windows-qt.sh),
# cross-builds the program and its tests, runs the tests under Wine, makes the packages
# (windows-package.sh) and tries the installer there, then builds the packages once more from a
# clone elsewhere to prove that the same commit gives the same bytes.
#   bash scripts/windows.sh          everything
#   bash scripts/windows.sh bench    start-up and memory under Wine, against their floor
# Everything lands in build-windows/. On an older Debian all of it runs in a Debian 13 root
# (debian13.sh): Qt 6.8's Windows platform, which tells Windows screen readers what they need,
# wants Debian 13's cross compiler and Qt tools, and its tests Wine 10.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" != trixie ]; then
    exec bash "$root/scripts/debian13.sh" bash "$root/scripts/windows.sh" "$@"
fi
build="$root/build-windows"

source "$root/scripts/install.sh"
source "$root/scripts/packages.sh"
trap end_part EXIT
part "Windows: installing what it needs"
install_missing "${windows_packages[@]}"

part "Windows: Qt for Windows"
source "$root/scripts/windows-qt.sh" # sets qt_windows
source "$root/scripts/windows-wine.sh" # sets WINEPREFIX
source "$root/scripts/tree.sh"       # sets tree and commit_date
# Times written into the program (the linker's, rcc's) are the last commit's.
export SOURCE_DATE_EPOCH="$commit_date" KESTRINE_QT_WINDOWS="$qt_windows"
wine_tests="$root/tests/windows"

# on_wine WIDTHxHEIGHT COMMAND...: COMMAND on Wine's Windows, on a virtual screen of that size
# with a window manager, as Windows always has one (without one, Wine waits a second for every
# window it hides to be withdrawn).
on_wine() {
    xvfb-run -a -s "-screen 0 $1x24 -nolisten tcp -noreset" \
        bash "$root/tests/e2e/on-desktop.sh" bash "$wine_tests/on-wine.sh" "${@:2}"
}

if [ "${1:-}" = bench ]; then
    # Start-up and memory under Wine, beside a one-text window built the same way.
    cmake --preset windows-cross -B "$build-bench" -DKESTRINE_BENCH=ON -DBUILD_TESTING=OFF \
        >/dev/null
    cmake --build "$build-bench" -j2 --target startup_probe
    on_wine 1280x1024 /usr/bin/python3 "$root/bench/wine-startup.py" \
        "$build-bench/startup_probe.exe"
    exit 0
fi

# Qt's toolchain file (the preset's) adds the Windows Qt to where the cross build looks, then
# loads ours. The plugins (the Windows platform above all) are linked into each program: Debian's
# Qt leaves them out unless asked, which suits its shared Qt, not a static one.
part "Windows: building the program and its tests"
cmake --preset windows-cross -B "$build" -DKESTRINE_BENCH=ON "${compiler_cache[@]}" >/dev/null
cmake --build "$build" -j2

# The tests under Wine, one at a time (some set Wine's screen scale).
part "Windows: the suite under Wine"
on_wine 1280x1024 ctest --test-dir "$build" -j1 --output-on-failure

# The real program on Wine's Windows platform, driven with real input under a window manager,
# at 100 % and with Wine's screen at 200 %.
part "Windows: the real program under Wine, and its screen reader"
g++ -O2 -o "$build/xprobe" "$root/tests/e2e/xprobe.cpp" -lX11
for scale in 1 2; do
    on_wine 2560x1440 bash "$wine_tests/at-dpi.sh" $((96 * scale)) bash "$wine_tests/scenario.sh" \
        "$build/orvenal-kestrine.exe" "$build/xprobe" "$build/picture-probe.exe" "$scale"
done

# What Windows screen readers are told, through UI Automation, once a client has made contact.
on_wine 1280x1024 bash "$wine_tests/screen-reader.sh" "$build/orvenal-kestrine.exe" \
    "$build/uia-client.exe" "$build/xprobe"

# The packages, and what they hold: the .exe as Windows sees it (hardened, its resources, only
# system DLLs imported), then the installer and the zip on Wine.
part "Windows: the packages, and the installer under Wine"
ccache=yes bash "$root/scripts/windows-package.sh" "$build"
version=$(sed -n 's/^project(OrvenalKestrine VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
year=$(sed -n 's/^set(KESTRINE_COPYRIGHT_YEAR \([0-9]*\))$/\1/p' "$root/CMakeLists.txt")
/usr/bin/python3 "$wine_tests/program.py" "$build/package/orvenal-kestrine.exe" "$version" "$year" \
    "$WINEPREFIX/drive_c/windows/system32" "$build" "$SOURCE_DATE_EPOCH"
on_wine 1280x1024 bash "$wine_tests/installer.sh" "$version" "$year" \
    "$build/orvenal-kestrine-$version-setup.exe" "$build/orvenal-kestrine-$version-windows.zip" \
    "$build" "$build/hold-open.exe"

# Anyone who builds the same commit gets the same bytes: the packages are built once more from
# a clean clone of it in another folder, later, in another time zone, locale and umask, with
# no compiler cache.
part "Windows: the packages again, from a clean clone"
again="$build/again"
rm -rf "$again"
(
    umask 0077
    git -c safe.directory="$root" clone --quiet --no-checkout "$root" "$again/orvenal-kestrine"
    git -C "$again/orvenal-kestrine" checkout --quiet --detach "$tree"
    TZ=XYZ-14 LC_ALL=C bash "$again/orvenal-kestrine/scripts/windows-package.sh" "$again/build"
)
bash "$root/tests/support/same-bytes.sh" "$build" "$again/build" release/orvenal-kestrine.exe \
    package/orvenal-kestrine.exe "orvenal-kestrine-$version-setup.exe" \
    "orvenal-kestrine-$version-windows.zip" "orvenal-kestrine-$version-source.tar.gz" SHA256SUMS
rm -rf "$again"
