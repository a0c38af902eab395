#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows packages. The licence: the program's own terms first, then the notices of what
# is linked in, with no offer left to keep, for the complete source lies beside the packages
# (the program's, and Debian's source package of Qt, whole). The portable zip: the program and
# its licence, nothing else. The installer under Wine: its licence page first, as a user who
# starts it sees it; then a user's silent install and uninstall: the program and its licence
# in Program Files with a Start menu entry and an Apps & features entry; the installed program
# starting, showing its window and ending on Exit; the uninstaller leaving nothing.
# Run on an X server with a window manager (on-desktop.sh), in the tests' Wine prefix:
#   installer.sh INSTALLER ZIP DIRECTORY       (where the packages and their source are)
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/steps.sh"
installer=$1
zip=$2
directory=$3
version=1.0.0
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

licence=$(unzip -p "$zip" LICENSE.txt | tr -d '\r')
check "the licence starts with the program's own: the GPL, version 3 or later" \
    grep -q "Foundation, either version 3 of the License, or (at your option) any later version" \
    <<<"$(head -n 8 <<<"$licence" | tr '\n' ' ')"
for notice in "GNU Lesser General Public License" "GCC Runtime Library Exception" \
    "The MinGW-w64 runtime" "Qt and the libraries it bundles" "harfbuzz"; do
    check "the licence carries $notice" grep -qi "$notice" <<<"$licence"
done
# The program's own part, before the licences of others begin (whose notices may well reserve
# rights of their own).
ownTerms=$(sed '/^GNU General Public License, version 3$/q' <<<"$licence")
check "the program's terms leave no offer to keep and reserve no rights" \
    eval '! grep -qiE "on request|rights reserved|may not" <<<"$ownTerms"'

# The source of the .exe beside the packages: the program's with the recipes that built it and
# Qt, and Qt's source package, each of its files as its description lists it.
sourceFiles=$(tar -tzf "$directory/orvenal-kestrine-$version-source.tar.gz")
sourceHolds() { grep -qx "orvenal-kestrine-$version/$1" <<<"$sourceFiles"; }
for file in main.cpp scripts/windows-qt.sh scripts/windows.sh LICENSES/GPL-3.0-or-later.txt; do
    check "the program's source beside the packages holds $file" sourceHolds "$file"
done
qtSourceWhole() {
    local dsc sum size name
    dsc=$(ls "$directory"/qt6-base_*.dsc) || return 1
    grep -q "$(basename "$dsc" .dsc)" <<<"$licence" || return 1
    sed -n '/^Checksums-Sha256:/,/^[^ ]/p' "$dsc" | grep '^ ' | while read -r sum size name; do
        echo "$sum  $directory/$name"
    done | sha256sum --check --strict
}
check "Qt's source package beside the packages is the licence's, and whole" qtSourceWhole

# Started as a user starts it, the installer shows the licence first.
wine "$installer" &
pid=$!
check "the installer opens on its licence page" waitFor 60 hasWindow "Orvenal Kestrine Setup: License Agreement"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=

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
