#!/usr/bin/env bash
# Installs what building and testing need and is not there yet, then configures and builds.
# Installing needs root: as another user it goes through sudo. Sourced by run.sh and test.sh.
set -euo pipefail
extra_packages=("${extra_packages[@]}")
cmake_options=("${cmake_options[@]}")

packages=(
    g++ cmake ninja-build pkg-config
    libgtest-dev                  # tests of the dice logic
    qt6-base-dev libgl-dev        # the windows
    fonts-liberation              # metric twins of Arial and Times New Roman
    libxcb1-dev                   # the support window's wishes to an X11 window manager
    xvfb xauth xdotool libx11-dev # end-to-end tests on a real X server,
    openbox x11-utils x11-xserver-utils #   under a real window manager, at 100 % and 200 %
    python3-gi gir1.2-wnck-3.0    #   with the taskbar's view of the windows (libwnck)
    dbus-daemon at-spi2-core python3-pyatspi # what a screen reader meets, on the AT-SPI bus
    weston qt6-wayland            # the window tests on Wayland, under a headless compositor
    desktop-file-utils appstream dpkg-dev file # checks of the desktop install and the .deb
)
# A script that sources this one may ask for more.
packages+=("${extra_packages[@]}")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${build:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cmake_options[@]}" >/dev/null
cmake --build "$build" -j2
