#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and starts the program. It needs a display: without one it
# says how to run it on a virtual screen, before building anything.
set -euo pipefail
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'TEXT'
There is no display to show the program's window on (neither DISPLAY nor WAYLAND_DISPLAY is
set). To run it on a virtual screen, install Xvfb once and run this script inside it:
    sudo apt-get install xvfb
    xvfb-run -a bash scripts/run.sh
TEXT
    exit 1
fi
# Only the program: its tests need more, which test.sh installs.
cmake_options=(-DBUILD_TESTING=OFF)
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$build/orvenal-kestrine"
