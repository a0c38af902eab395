#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on Wine in the current X server, with a Wine server of its own: Wine takes
# the size of the screen from the display its server started on, and keeps it while the server
# runs, so a server left from another X server (or from none: 1024 × 768) would shrink the
# windows to a screen that is not there. The screen starts at 100 % (at-dpi.sh sets others).
#   on-wine.sh COMMAND...        (in the tests' Wine prefix: WINEPREFIX set)
set -uo pipefail
# The server runs until the command is done; started here with its output nowhere, so that it
# holds no pipe of a caller (ctest waits for every holder of its pipes to close them).
wineserver -k 2>/dev/null
wineserver --wait 2>/dev/null
wineserver -p </dev/null >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null; wineserver --wait 2>/dev/null' EXIT
wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f </dev/null >/dev/null 2>&1
"$@"
