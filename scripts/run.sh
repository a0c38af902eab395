#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building and running the program need and is not there yet, builds it in
# build/, and starts it. It needs a display: without one it says how to run it on a virtual
# screen, before building anything. Installing needs root: as another user it goes through sudo.
#   bash scripts/run.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/all.sh"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
answer_help "$0" "$@"
[ $# -eq 0 ] || refuse "$0" "it takes no arguments"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'TEXT'
There is no display to show the program's window on (neither DISPLAY nor WAYLAND_DISPLAY is
set). To run it on a virtual screen, install Xvfb once and run this script inside it:
    sudo apt-get install xvfb
    xvfb-run -a bash scripts/run.sh
TEXT
    exit 1
fi
join_run "$root"
mapfile -t needed < <(packages_for program)
install_missing "${needed[@]}"
# Only the program: its tests need more, which test.sh installs.
build_tree "$root" default "$root/build" -DBUILD_TESTING=OFF
exec "$root/build/orvenal-kestrine"
