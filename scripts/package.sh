#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and makes the .deb package in build/.
set -euo pipefail
extra_packages=(dpkg-dev file) # what CPack needs to make a .deb and find its dependencies
cmake_options=(-DKESTRINE_TESTS=OFF)
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/orvenal-kestrine_*.deb
