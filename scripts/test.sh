#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds, and runs every test: the Linux program's and its Debian
# packages', on this machine and, from Debian 12, on Debian 13 too (in a root of it, see
# debian13.sh), then the Windows program's (windows.sh).
#   bash scripts/test.sh [all]     everything
#   bash scripts/test.sh linux     the Linux program's suite and Debian packages on this
#                                  machine's release alone (what runs in the Debian 13 root)
#   bash scripts/test.sh windows   the Windows program alone (windows.sh)
set -euo pipefail
part="${1:-all}"
case "$part" in
all | linux) ;;
windows) exec bash "$(dirname "${BASH_SOURCE[0]}")/windows.sh" ;;
*)
    echo "usage: bash scripts/test.sh [all | linux | windows]" >&2
    exit 2
    ;;
esac
# What the tests need beyond building and running the program.
extra_packages=(
    libgtest-dev                  # tests of the dice logic
    xvfb xauth xdotool libx11-dev # end-to-end tests on a real X server,
    openbox x11-utils x11-xserver-utils #   under real window managers, at 100 % and 200 %:
    kwin-x11 kwin-style-breeze mutter   #   openbox, KDE's KWin with its frames, GNOME's mutter
    python3-gi gir1.2-wnck-3.0    #   with the taskbar's view of the windows (libwnck)
    dbus-daemon at-spi2-core python3-pyatspi # what a screen reader meets, on the AT-SPI bus
    weston qt6-wayland            # the window tests on Wayland, under a headless compositor
    desktop-file-utils appstream  # checks of the desktop install
    diffoscope-minimal            # how two builds differ, where they should not
)
# The benchmarks are built with the rest, not run: no change can break the bench unseen.
cmake_options=(-DKESTRINE_BENCH=ON)
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
# Every file says its licence, as REUSE has it: Debian's reuse reads REUSE.toml from Debian 13
# on, so the check runs there (from Debian 12, in the root of Debian 13 below).
if [ "$codename" = trixie ]; then
    extra_packages+=(reuse git)
fi
if [ "$part" = linux ]; then
    # A tree of its own for each Debian release, as each has its own Qt.
    build="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-$codename"
fi
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

if [ "$codename" = trixie ]; then
    # Files ignored by git are not the project's: reuse asks git, which must trust the clone
    # whoever owns it.
    GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0="$root" \
        reuse --root "$root" lint
fi

ctest --test-dir "$build" -j2 --output-on-failure

# The Debian packages, made by Debian's tools as a user makes them, and checked: lintian,
# hardening, and the package's own test in a throwaway root.
build="$build" bash "$root/scripts/package.sh"
bash "$root/tests/package/check-package.sh" "$build/package"
# Anyone who builds the same source gets the same packages: they are built once more in another
# folder, later, in another time zone, locale and umask, in a throwaway root that holds only
# build-essential and the package's Build-Depends, and must match byte for byte. So the one
# build proves both that another builder gets the same bytes and that Build-Depends are enough.
(
    umask 0077
    build="$build/again" builder=throwaway TZ=XYZ-14 LC_ALL=C \
        bash "$root/scripts/package.sh" >/dev/null
)
(cd "$build/package" && bash "$root/tests/support/same-bytes.sh" . "$build/again/package" \
    *.deb *.dsc *.tar.xz SHA256SUMS)
rm -rf "$build/again"
if [ "$part" = linux ]; then
    exit 0
fi

# The dice logic must build and pass without Qt: build it once more with the windows left out,
# where no Qt header is on the include path and no Qt library is linked.
cmake --preset logic-only -S "$root" >/dev/null
cmake --build --preset logic-only
ctest --preset logic-only

# The whole suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers
ctest --preset sanitizers

# Debian 12 has Qt 6.4; Debian 13 has Qt 6.8, whose accessibility tells screen readers more:
# the Linux suite runs on both.
if [ "$codename" != trixie ]; then
    bash "$root/scripts/debian13.sh" bash "$root/scripts/test.sh" linux
fi

# The Windows program: cross-built, its tests run under Wine, its installer tried there too.
bash "$root/scripts/windows.sh"
