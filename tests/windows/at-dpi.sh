#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command with Wine's screen at the given dots per inch (96 is 100 %, 192 is 200 %), the
# system setting a Windows user changes to scale the display, and puts the setting back after:
#   at-dpi.sh DPI COMMAND...
# Wine reads the setting when a program starts; the tests under Wine run one at a time.
set -uo pipefail
dpi=$1
shift
key='HKCU\Control Panel\Desktop'
trap 'wine reg delete "$key" /v LogPixels /f >/dev/null 2>&1' EXIT
if ! wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1; then
    echo "could not set Wine's dots per inch to $dpi"
    exit 1
fi
"$@"
