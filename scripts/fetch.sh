#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Downloads ahead what later parts of a test run will need on this system, installing nothing,
# so that the downloads take the network and the disk while the cores build and test:
#   bash scripts/fetch.sh [PART...]      PART: linux, windows
# Always the minimal system of this release that the package tests start from; for linux, the
# packages the Linux suite and the Debian packages need; for windows, those the Windows program
# needs, and Qt's source if Qt for Windows is still to be built. test.sh runs it in the
# background, in the Debian 13 root too (debian13.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/install.sh"
source "$root/scripts/packages.sh"
source "$root/scripts/debian-archive.sh"

minimal_root "$(. /etc/os-release && echo "$VERSION_CODENAME")" >/dev/null
wanted=()
for part in "$@"; do
    case "$part" in
    linux) wanted+=("${program_packages[@]}" "${suite_packages[@]}" "${debian_packages[@]}") ;;
    windows) wanted+=("${windows_packages[@]}") ;;
    *)
        echo "usage: bash scripts/fetch.sh [linux | windows]..." >&2
        exit 2
        ;;
    esac
done
fetch_missing "${wanted[@]}"
if [[ " $* " == *" windows "* ]]; then
    qt_fetch_only=yes
    source "$root/scripts/windows-qt.sh"
fi
echo "Fetched what the parts ${*:-of the package tests} need"
