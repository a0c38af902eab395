#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command with Wine's screen at the given dots per inch (96 is 100 %, 192 is 200 %), the
# system setting a Windows user changes to scale the display, and puts the setting back after:
#   at-dpi.sh DPI COMMAND...        (inside on-wine.sh)
# Wine 10 reads the setting when its server starts, as Windows at a new sign-in, so the server
# is started again after each change; the tests under Wine run one at a time.
set -uo pipefail
dpi=$1
shift
key='HKCU\Control Panel\Desktop'
# A server of its own with its output nowhere, as on-wine.sh starts it.
restartServer() {
    wineserver -k 2>/dev/null
    wineserver --wait 2>/dev/null
    wineserver -p </dev/null >/dev/null 2>&1
}
trap 'wine reg delete "$key" /v LogPixels /f >/dev/null 2>&1; restartServer' EXIT
if ! wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1; then
    echo "could not set Wine's dots per inch to $dpi"
    exit 1
fi
restartServer
"$@"
