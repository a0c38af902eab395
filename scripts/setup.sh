#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building and running the program need and is not there yet, then configures
# and builds. Installing needs root: as another user it goes through sudo. Sourced by the
# other scripts, which may ask for more packages (extra_packages) and CMake options.
set -euo pipefail
extra_packages=("${extra_packages[@]}")
cmake_options=("${cmake_options[@]}")

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev                  # the windows
    fonts-liberation              # metric twins of Arial and Times New Roman
    libxcb1-dev                   # the support window's wishes to an X11 window manager
)
# A script that sources this one may ask for more.
packages+=("${extra_packages[@]}")

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/install.sh"
install_missing "${packages[@]}"

build="${build:-$root/build}"
cmake --preset "${preset:-default}" -S "$root" -B "$build" "${cmake_options[@]}" >/dev/null
cmake --build "$build" -j2
