#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows packages. The portable zip: the program and its licence, nothing else. The
# installer under Wine, as a user's silent install and uninstall would go: the program and its
# licence in Program Files with a Start menu entry and an Apps & features entry; the installed
# program starting, showing its window and ending on Exit; the uninstaller leaving nothing.
# Run on an X server with a window manager (on-desktop.sh), in the tests' Wine prefix:
#   installer.sh INSTALLER ZIP
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/steps.sh"
installer=$1
zip=$2
program_files="$WINEPREFIX/drive_c/Program Files/Orvenal Kestrine"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Orvenal Kestrine.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\OrvenalKestrine'
failures=0
check() { # description, command...
    local what=$1
    shift
    if "$@" >/dev/null 2>&1; then
        echo "ok - $what"
    else
        echo "FAIL: $what"
        failures=$((failures + 1))
    fi
}
registered() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | grep -q "$2"; }
gone() { [ ! -e "$program_files" ] && [ ! -e "$shortcut" ] && ! wine reg query "$key" >/dev/null 2>&1; }

check "the zip holds the program and its licence" \
    test "$(unzip -Z1 "$zip" | sort | tr '\n' ' ')" = "LICENSE.txt orvenal-kestrine.exe "

wine "$installer" /S
check "installs silently into Program Files" test -f "$program_files/orvenal-kestrine.exe"
check "adds a Start menu entry" test -f "$shortcut"
check "adds an uninstaller" test -f "$program_files/uninstall.exe"
check "puts the licence beside the program" grep -q "Lesser General Public" "$program_files/LICENSE.txt"
for entry in "DisplayName=Orvenal Kestrine" "Publisher=Orvenal Technology Services" \
    "DisplayVersion=1.0.0" "DisplayIcon=orvenal-kestrine.exe" "EstimatedSize=0x"; do
    check "Apps & features shows ${entry%%=*}" registered "${entry%%=*}" "${entry#*=}"
done

# The installed program: its window appears, and Alt+X (Exit) ends it with status 0.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
wine "$program_files/orvenal-kestrine.exe" >"$log" 2>&1 &
pid=$!
waitFor 60 hasWindow 'Orvenal Kestrine'
window=$(windowNamed 'Orvenal Kestrine')
check "the installed program shows its window" test -n "$window"
if [ -n "$window" ]; then
    xdotool windowactivate --sync "$window" key alt+x
fi
timeout 30 tail --pid="$pid" -f /dev/null || kill "$pid"
wait "$pid"
check "it ends on Exit, with status 0" test "$?" -eq 0

wine "$program_files/uninstall.exe" /S
check "the uninstaller removes all it added" waitFor 30 gone

if [ "$failures" -ne 0 ]; then
    echo "What the installed program printed:"
    cat "$log"
    echo "$failures installer checks failed"
    exit 1
fi
