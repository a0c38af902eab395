#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows program, cross-built on Debian 13 and proven under Wine: installs what is
# missing, builds Qt for Windows once into the user's cache (lib/windows-qt.sh), cross-builds
# the program and its tests, runs the tests under Wine, makes the packages (windows-package.sh)
# and tries the installer there, then builds the packages once more from a clone elsewhere to
# prove that the same commit gives the same bytes.
#   bash scripts/windows.sh          everything
#   bash scripts/windows.sh bench    start-up and memory under Wine, against their floor
# Everything lands in build-windows/. On an older Debian all of it runs in a Debian 13 root
# (debian13.sh): Qt 6.8's Windows platform, which tells Windows screen readers what they need,
# wants Debian 13's cross compiler and Qt tools, and its tests Wine 10.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/all.sh"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
answer_help "$0" "$@"
case "$*" in
"" | bench) ;;
*) refuse "$0" "no such part: $*" ;;
esac
if [ "$(codename)" != trixie ]; then
    exec bash "$root/scripts/debian13.sh" bash "$root/scripts/windows.sh" "$@"
fi
join_run "$root"
build="$root/build-windows"
trap end_part EXIT
part "Windows: installing what it needs"
mapfile -t needed < <(packages_for windows)
install_missing "${needed[@]}"

part "Windows: Qt for Windows"
build_qt_windows "$root"
qt_windows=$(qt_windows_install "$root")
use_wine_prefix
tree=$(tree_commit "$root")
# Times written into the program (the linker's, rcc's) are the last commit's.
SOURCE_DATE_EPOCH=$(commit_time "$root" "$tree")
export SOURCE_DATE_EPOCH KESTRINE_QT_WINDOWS="$qt_windows"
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
    cmake --preset windows-cross -S "$root" -B "$build-bench" -DKESTRINE_BENCH=ON \
        -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build-bench" --target startup_probe
    on_wine 1280x1024 /usr/bin/python3 "$root/bench/wine-startup.py" \
        "$build-bench/startup_probe.exe"
    exit 0
fi

# Qt's toolchain file (the preset's) adds the Windows Qt to where the cross build looks, then
# loads ours. The plugins (the Windows platform above all) are linked into each program: Debian's
# Qt leaves them out unless asked, which suits its shared Qt, not a static one.
part "Windows: building the program and its tests"
mapfile -t cached < <(compiler_cache "$root")
build_tree "$root" windows-cross "$build" -DBUILD_TESTING=ON -DKESTRINE_REQUIRE_EVERY_TEST=ON \
    -DKESTRINE_BENCH=ON "${cached[@]}"

# The tests under Wine, one at a time: some set Wine's screen scale, which every program in the
# prefix shares.
part "Windows: the suite under Wine"
on_wine 1280x1024 ctest --test-dir "$build" -j1 --output-on-failure --no-tests=error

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
bash "$root/scripts/windows-package.sh" --ccache "$build"
version=$(program_version "$root")
year=$(copyright_year "$root")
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
    git_in "$root" clone --quiet --no-checkout "$root" "$again/orvenal-kestrine"
    git_in "$again/orvenal-kestrine" checkout --quiet --detach "$tree"
    TZ=XYZ-14 LC_ALL=C bash "$again/orvenal-kestrine/scripts/windows-package.sh" "$again/build"
)
bash "$root/tests/support/same-bytes.sh" "$build" "$again/build" release/orvenal-kestrine.exe \
    package/orvenal-kestrine.exe "orvenal-kestrine-$version-setup.exe" \
    "orvenal-kestrine-$version-windows.zip" "orvenal-kestrine-$version-source.tar.gz" \
    "orvenal-kestrine-$version-windows.buildinfo" SHA256SUMS
rm -rf "$again"
