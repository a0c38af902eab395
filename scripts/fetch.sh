#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Downloads ahead what later parts of a test run will need on this system, installing nothing,
# so that the downloads take the network and the disk while the cores build and test:
#   bash scripts/fetch.sh [linux] [windows]
# Always the minimal system of this release that the package tests start from; for linux, the
# packages the Linux suite and the Debian packages need; for windows, those the Windows program
# needs, and Qt's source if Qt for Windows is still to be built. test.sh runs it in the
# background, in the Debian 13 root too (debian13.sh).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/all.sh"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
answer_help "$0" "$@"
wanted=()
for part in "$@"; do
    case "$part" in
    linux) mapfile -t -O "${#wanted[@]}" wanted < <(packages_for program suite debian) ;;
    windows) mapfile -t -O "${#wanted[@]}" wanted < <(packages_for windows) ;;
    *) refuse "$0" "no such part: $part" ;;
    esac
done
join_run "$root"
minimal_root "$(codename)" >/dev/null
fetch_missing "${wanted[@]}"
# Qt's source, unless Qt for Windows is built already. Before the cross compiler is installed,
# which version of Qt is to be built is known, but not whether it is: it is fetched then.
if [[ " $* " == *" windows "* ]]; then
    install=$(qt_windows_install "$root" 2>/dev/null) || install=
    if [ -z "$install" ] || [ ! -f "$install/complete" ]; then
        fetch_qt_source "$(qt_windows_version)"
    fi
fi
echo "Fetched what the parts ${*:-of the package tests} need"
