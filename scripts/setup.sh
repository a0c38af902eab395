#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building and running the program need and is not there yet, then configures
# and builds. Installing needs root: as another user it goes through sudo. Sourced by the
# other scripts, which may ask for more packages (extra_packages) and CMake options.
set -euo pipefail
extra_packages=("${extra_packages[@]}")
cmake_options=("${cmake_options[@]}")

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/install.sh"
source "$root/scripts/packages.sh"
install_missing "${program_packages[@]}" "${extra_packages[@]}"

build="${build:-$root/build}"
cmake --preset "${preset:-default}" -S "$root" -B "$build" "${cmake_options[@]}" >/dev/null
cmake --build "$build"
