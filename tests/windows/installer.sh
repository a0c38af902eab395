#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# shellcheck disable=SC2016 # a check quotes the condition it evaluates when it runs
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows packages. The licence: the program's own terms first, then the notices of what
# is linked in, with no offer left to keep, for the complete source lies beside the packages
# (the program's, and Debian's source package of Qt, whole); written so that the installer's
# page reads it as UTF-8. The portable zip: the program and its licence, nothing else. The
# installer under Wine: its version information; its licence page first, as a user who starts
# it sees it, and no second installer while it is open; then a user's silent installs and
# uninstalls: the program and its licence in the folder chosen, with a Start menu entry and an
# Apps & features entry; nothing installed on a Windows older than 10 1809, nor over a newer
# version, nor where a file cannot be written, nor into a folder outside Program Files that
# holds files of others; installed again, the same install upgraded in its folder; over an
# earlier version installed elsewhere, that one removed; no upgrade over an install that cannot
# be removed whole; nothing changed by the installer or the uninstaller while the program runs,
# from its folder or from anywhere; the installed program showing its window and ending on
# Exit; the uninstaller, run as the Apps entry says, telling its caller what it did: that it
# could not remove a file held open, or that it removed everything. Each run that stops must
# end with its own exit code (installer.nsi), and the Apps entry must never name what is not
# installed.
# Run on an X server with a window manager (on-desktop.sh), in the tests' Wine prefix:
#   installer.sh VERSION YEAR INSTALLER ZIP DIRECTORY HOLD_OPEN
# DIRECTORY is where the packages and their source are; HOLD_OPEN the test's hold-open.exe.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/steps.sh"
version=$1
year=$2
installer=$3
zip=$4
directory=$5
hold_open=$6
default_folder="$WINEPREFIX/drive_c/Program Files/Orvenal Kestrine"
# A folder of the user's choice, which an upgrade must keep. (NSIS takes /D= unquoted, so Wine,
# which quotes an argument with a blank, must be given one without.)
program_files="$WINEPREFIX/drive_c/Games/Kestrine"
chosen='C:\Games\Kestrine'
elsewhere="$WINEPREFIX/drive_c/Games/Elsewhere"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Orvenal Kestrine.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\OrvenalKestrine'
# Whether the Apps entry has that value, matching the pattern; whether there is no Apps entry,
# as reg says it (status 1), not as a reg that failed to run would.
registered() {
    local value
    value=$(wine reg query "$key" /v "$1" 2>/dev/null) && grep -q "$2" <<<"${value//$'\r'/}"
}
noEntry() {
    wine reg query "$key" >/dev/null 2>&1
    [ $? -eq 1 ]
}
gone() { [ ! -e "$program_files" ] && [ ! -e "$shortcut" ] && noEntry; }
# noLineMatches TEXT GREP-OPTIONS... PATTERN: no line of TEXT matches, by grep's own answer
# (1), not by its failure (2), which a negated grep would pass; never true of an empty TEXT,
# which would match nothing of anything.
noLineMatches() {
    local text=$1 status=0
    shift
    [ -n "$text" ] || return 1
    grep -q "$@" <<<"$text" || status=$?
    [ "$status" -eq 1 ]
}
# What a string holds not.
lacks() { noLineMatches "$2" -F -- "$1"; }
# The version information of a Windows program: "key=value" lines.
versionInfo() {
    /usr/bin/python3 -c '
import sys, pefile
pe = pefile.PE(sys.argv[1])
for info in getattr(pe, "FileInfo", []):
    for block in info:
        for table in getattr(block, "StringTable", []):
            for k, v in table.entries.items():
                print(k.decode() + "=" + v.decode())' "$1"
}

# Runs a Windows command line as Windows starts one: its program, in quotes, then its
# arguments, as words. NSIS reads _?= to the end of the line, blanks and all: a folder with
# blanks in its name goes as several words, which Wine passes on as they are.
runCommandLine() {
    local program=${1#\"} arguments
    program=${program%%\"*}
    read -ra arguments <<<"${1:${#program}+2}"
    wine "$program" "${arguments[@]}"
}
# The Windows name of a folder in the prefix.
windowsName() { winepath -w "$1" 2>/dev/null | tr -d '\r'; }

taken="$WINEPREFIX/drive_c/Games/Taken"
portable="$WINEPREFIX/drive_c/Portable"
# Removes every install the test may have made. Each uninstaller is run as an installer runs
# it: in place, waited for, leaving the rest to be removed here.
cleanUp() {
    local folder name
    for folder in "$program_files" "$elsewhere" "$default_folder" "$taken" "$portable"; do
        if [ -f "$folder/uninstall.exe" ]; then
            name=$(windowsName "$folder")
            runCommandLine "\"$name\\uninstall.exe\" /S /upgrade _?=$name" >/dev/null 2>&1
        fi
        rm -rf "$folder"
    done
    rm -f "$shortcut"
    wine reg delete "$key" /f >/dev/null 2>&1
}
# Puts back the install that the checks after it start from, in the folder chosen and whole,
# where a failed check left another: a failure then fails no check but its own.
restore() {
    if ! { registered InstallLocation "Games.Kestrine" && [ -f "$program_files/LICENSE.txt" ] &&
        [ -f "$program_files/uninstall.exe" ] && [ -f "$shortcut" ]; }; then
        echo "(the install in $chosen is put back)"
        cleanUp
        wine "$installer" /S "/D=$chosen" >/dev/null 2>&1
    fi
}

# A run that was stopped half-way may have left an install behind in the tests' Wine prefix.
cleanUp

check "the zip holds the program and its licence" \
    test "$(unzip -Z1 "$zip" | sort | tr '\n' ' ')" = "LICENSE.txt orvenal-kestrine.exe "

licence=$(unzip -p "$zip" LICENSE.txt | tr -d '\r')
check "the licence starts with the program's own: the GPL, version 3 or later" \
    grep -q "Foundation, either version 3 of the License, or (at your option) any later version" \
    <<<"$(head -n 8 <<<"$licence" | tr '\n' ' ')"
check "the licence is UTF-8 with a byte-order mark, which NSIS's page needs" \
    test "$(unzip -p "$zip" LICENSE.txt | head -c 3 | od -An -tx1 | tr -d ' ')" = efbbbf
# Every line, the last too, ends with CR LF; and there are lines.
windowsLineEnds() {
    local lines ended
    lines=$(unzip -p "$zip" LICENSE.txt | wc -l) || return 1
    ended=$(unzip -p "$zip" LICENSE.txt | grep -c $'\r$') || return 1
    echo "$ended of $lines lines end with CR LF"
    [ "$lines" -gt 0 ] && [ "$ended" -eq "$lines" ] && [ -z "$(unzip -p "$zip" LICENSE.txt | tail -c 2 | tr -d '\r\n')" ]
}
check "the licence has Windows' line ends" windowsLineEnds
# Lines that only the notices themselves hold, of parts the program is known to link: Qt's
# licence, the code of others that Qt compiles into Gui and its Windows platform, and the
# runtimes of GCC and MinGW-w64.
for notice in \
    "the LGPL, which Qt is under=This version of the GNU Lesser General Public License incorporates" \
    "the X Consortium notice of QRegion=Copyright (c) 1987, 1988 X Consortium" \
    "the WebGradients notice of QBrush=Copyright (c) 2017 itmeo" \
    "the Imlib2 notice of image scaling=Carsten Haitzler" \
    "AMD's D3D12 memory allocator=Copyright (c) 2019-2022 Advanced Micro Devices" \
    "Microsoft's mipmap shader=Copyright (c) 2015 Microsoft" \
    "HarfBuzz=Copyright © 2010-2022  Google, Inc." \
    "FreeType=The FreeType Project LICENSE" \
    "libjpeg=Independent JPEG Group" \
    "libjpeg-turbo's copyright file=Copyright (C) 2009-2024 D. R. Commander" \
    "BLAKE2, which Qt's hashes compile in=Samuel Neves" \
    "the MIME types of Apache Tika, which Qt's MIME database is made from=Apache Tika" \
    "the Unicode data=UNICODE LICENSE V3" \
    "the GCC Runtime Library Exception=GCC RUNTIME LIBRARY EXCEPTION" \
    "MinGW-w64's ZPL=Names of the copyright holders must not be used to endorse" \
    "winpthreads=mingw-w64-libraries/winpthreads"; do
    check "the licence carries ${notice%%=*}" grep -qF "${notice#*=}" <<<"$licence"
done
check "the licence names Debian's source packages of GCC and MinGW-w64 with their versions" \
    grep -qE "source package gcc-mingw-w64 [0-9].*mingw-w64 [0-9]" <<<"$(tr '\n' ' ' <<<"$licence")"
for notice in "Qt Network's public suffix list=Jo Hermans" "Vulkan=Vulkan Memory Allocator" \
    "D-Bus=CodeFactory AB" "Qt Test's Catch2=Two Blue Cubes"; do
    check "the licence carries no notice of ${notice%%=*}, which is not linked" \
        lacks "${notice#*=}" "$licence"
done
# The program's own part, before the licences of others begin (whose notices may well reserve
# rights of their own).
ownTerms=$(sed '/^GNU General Public License, version 3$/q' <<<"$licence")
ownTermsKeepNothing() {
    [ "$(tail -n 1 <<<"$ownTerms")" = "GNU General Public License, version 3" ] &&
        noLineMatches "$ownTerms" -iE "on request|rights reserved|may not"
}
check "the program's terms leave no offer to keep and reserve no rights" ownTermsKeepNothing

# The source of the .exe beside the packages: the program's with the recipes that built it and
# Qt, and Qt's source package, each of its files as its description lists it.
sourceFiles=$(tar -tzf "$directory/orvenal-kestrine-$version-source.tar.gz")
sourceHolds() { grep -qx "orvenal-kestrine-$version/$1" <<<"$sourceFiles"; }
for file in main.cpp scripts/lib/windows-qt.sh scripts/windows-package.sh LICENSES/GPL-3.0-or-later.txt; do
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

versions=$(versionInfo "$installer" | tr -d '\r')
for entry in "ProductName=Orvenal Kestrine" "ProductVersion=$version" \
    "CompanyName=Orvenal Technology Services" "LegalCopyright=Copyright $year Orvenal Technology Services" \
    "FileDescription=Orvenal Kestrine Setup"; do
    check "the installer's version information: $entry" grep -qx "$entry" <<<"$versions"
done

# Its pages are drawn for the scale of their screen, moved to another as well.
manifest() {
    /usr/bin/python3 -c '
import sys, pefile
pe = pefile.PE(sys.argv[1])
for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
    if kind.id == pefile.RESOURCE_TYPE["RT_MANIFEST"]:
        data = kind.directory.entries[0].directory.entries[0].data.struct
        print(pe.get_data(data.OffsetToData, data.Size).decode())' "$1"
}
check "the installer's pages are per-monitor DPI-aware (PerMonitorV2)" \
    grep -q "<dpiAwareness[^>]*>PerMonitorV2" <<<"$(manifest "$installer")"

# On a Windows older than 10 1809, which Qt needs, it installs nothing (Wine's version is set
# for the prefix, as winecfg sets it, and set back).
wine reg add 'HKCU\Software\Wine' /v Version /d win81 /f >/dev/null 2>&1
wine "$installer" /S "/D=$chosen"
check "on Windows 8.1 it stops with exit code 10" test "$?" -eq 10
wine reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1
check "and installs nothing" gone

# Started as a user starts it, the installer shows the licence first. While it is open, no
# other installer runs: a second one waits a while for it, then stops, having changed nothing.
wine "$installer" &
pid=$!
check "the installer opens on its licence page" waitFor 60 hasWindow "Orvenal Kestrine Setup: License Agreement"
wine "$installer" /S "/D=$chosen"
check "a second installer, while the first is open, stops with exit code 13" test "$?" -eq 13
check "and installs nothing" gone
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=
gone || cleanUp

# A file that cannot be written (a folder stands where the licence goes) stops the install
# with its own code, and leaves nothing of it: no Apps entry, nor the files written before.
mkdir -p "$default_folder/LICENSE.txt"
wine "$installer" /S
check "where a file cannot be written, it stops with exit code 15" test "$?" -eq 15
check "and adds no Apps entry" noEntry
check "and leaves no file of the install" \
    eval 'test ! -e "$default_folder/orvenal-kestrine.exe" -a ! -e "$default_folder/uninstall.exe" -a ! -e "$shortcut"'
cleanUp

wine "$installer" /S "/D=$chosen"
check "installs silently into the folder chosen" test -f "$program_files/orvenal-kestrine.exe"
check "adds a Start menu entry" test -f "$shortcut"
check "adds an uninstaller" test -f "$program_files/uninstall.exe"
check "puts the licence beside the program" grep -q "Lesser General Public" "$program_files/LICENSE.txt"
for entry in "DisplayName=Orvenal Kestrine" "Publisher=Orvenal Technology Services" \
    "DisplayVersion=$version" "DisplayIcon=orvenal-kestrine.exe" \
    "InstallLocation=Games.Kestrine" "HelpLink=https://www.orvenal.example/" \
    "URLInfoAbout=https://www.orvenal.example/"; do
    check "Apps & features shows ${entry%%=*}" registered "${entry%%=*}" "${entry#*=}"
done
# Every file in the folder, the uninstaller too, in KiB.
estimated() {
    local size files
    size=$(wine reg query "$key" /v EstimatedSize | tr -d '\r' | sed -n 's/.*REG_DWORD *0x\([0-9a-f]*\)/\1/p')
    # No value at all fails here: in the arithmetic below it would end the check unreported.
    [ -n "$size" ] || return 1
    files=$(du -k --apparent-size -c "$program_files"/* | tail -n 1 | cut -f1)
    echo "EstimatedSize $((16#$size)) KiB, the files $files KiB"
    [ $((16#$size)) -ge $((files - 3)) ] && [ $((16#$size)) -le $((files + 3)) ]
}
check "Apps & features shows EstimatedSize: every file's, the uninstaller's too" estimated

# Over a newer version it changes nothing: a silent run ends with exit code 11.
wine reg add "$key" /v DisplayVersion /d 99.0.0 /f >/dev/null 2>&1
rm "$program_files/LICENSE.txt"
wine "$installer" /S
check "over a newer version it stops with exit code 11" test "$?" -eq 11
check "and changes nothing" eval 'test ! -e "$program_files/LICENSE.txt" && registered DisplayVersion 99.0.0'
wine reg add "$key" /v DisplayVersion /d "$version" /f >/dev/null 2>&1

# Installed again, as a user does to upgrade: the same install, in its folder, replaced whole
# (its licence is still missing from the run before).
wine "$installer" /S
check "installed again, it upgrades the install in its folder" test -f "$program_files/LICENSE.txt"
check "and makes no second install in the default folder" test ! -e "$default_folder"
check "and Apps & features still points at the one install" \
    registered InstallLocation "Games.Kestrine"

# Over an earlier version, into another folder: the earlier install is removed, by its own
# uninstaller, before anything is written; one install remains, the new one.
wine reg add "$key" /v DisplayVersion /d 0.9.0 /f >/dev/null 2>&1
wine "$installer" /S '/D=C:\Games\Elsewhere'
check "over an earlier version elsewhere, it installs into the folder given" \
    test -f "$elsewhere/orvenal-kestrine.exe" -a -f "$elsewhere/uninstall.exe"
check "and the earlier install is gone, its folder with it" test ! -e "$program_files"
check "and Apps & features shows the one install, of this version" \
    eval 'registered InstallLocation "Games.Elsewhere" && registered DisplayVersion "$version"'
# Back where the rest of the test expects it.
wine "$installer" /S "/D=$chosen"
check "and back again" eval 'test -f "$program_files/orvenal-kestrine.exe" -a ! -e "$elsewhere"'

# Outside Program Files the install's folder is one that only administrators may change (which
# Wine does not enforce): a folder there that holds files of others is refused, and nothing is
# changed.
mkdir -p "$taken"
echo "a user's own" >"$taken/notes.txt"
wine "$installer" /S '/D=C:\Games\Taken'
check "into a folder outside Program Files that holds files of others, it stops with exit code 17" \
    test "$?" -eq 17
check "and changes nothing" eval 'test "$(ls -A "$taken")" = notes.txt -a -f "$program_files/LICENSE.txt" &&
    registered InstallLocation "Games.Kestrine"'
rm -rf "$taken"
restore

# A file of the install held open by another program: the earlier install's uninstaller cannot
# remove it, so no upgrade is made over it; nor does the uninstaller, run as Apps & features
# says, pretend it removed it: its caller is told.
quiet=$(wine reg query "$key" /v QuietUninstallString | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
check "Apps & features gives the silent uninstall command, run in place so that it is waited for" \
    test "$quiet" = "\"$chosen\\uninstall.exe\" /S _?=$chosen"
held=$(mktemp)
release=$(mktemp -u)
mkfifo "$release"
wine "$hold_open" "$chosen\\LICENSE.txt" <"$release" >"$held" 2>&1 &
holder=$!
exec {releasing}>"$release"
rm "$release"
heldOrEnded() { grep -q held "$held" || ! kill -0 "$holder" 2>/dev/null; }
waitFor 30 heldOrEnded
check "another program holds the licence open" grep -q held "$held"
stamp() { stat -c '%i %y' "$program_files/orvenal-kestrine.exe"; }
before=$(stamp)
wine "$installer" /S
check "over an install it cannot remove whole, it stops with exit code 14" test "$?" -eq 14
keptAsItWas() {
    registered DisplayVersion "$version" && registered InstallLocation "Games.Kestrine" &&
        [ -n "$before" ] && test "$(stamp)" = "$before"
}
check "and the install stays as it was: its Apps entry, and its program not even written again" \
    keptAsItWas
runCommandLine "$quiet"
check "the uninstaller, run as Apps & features says, tells its caller it could not remove the licence: exit code 19" \
    test "$?" -eq 19
check "and leaves the Apps entry and itself, to be run again" \
    eval 'registered InstallLocation "Games.Kestrine" && test -f "$program_files/uninstall.exe"'
exec {releasing}>&-
waitFor 30 eval '! kill -0 "$holder" 2>/dev/null' || kill "$holder"
wait "$holder"
rm -f "$held"
restore

# The installed program: its window appears; while it runs, neither the installer nor the
# uninstaller changes anything (a silent run ends with exit code 12); Alt+X (Exit) ends it with
# status 0. Then the same with the portable program, from the zip, in a folder of its own: the
# installer sees it by its mutex, not by a file of the install.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
whileRunning() {
    local window
    wine "$1" >"$log" 2>&1 &
    pid=$!
    waitFor 60 hasWindow 'Orvenal Kestrine'
    window=$(windowNamed 'Orvenal Kestrine')
    check "the $2 program shows its window" test -n "$window"
    rm "$program_files/LICENSE.txt"
    wine "$installer" /S
    check "installing while the $2 program runs stops with exit code 12" test "$?" -eq 12
    check "and changes nothing" test ! -e "$program_files/LICENSE.txt"
    # Run in place (_?=), the uninstaller's exit code is its own.
    wine "$program_files/uninstall.exe" /S "_?=$chosen"
    check "uninstalling while the $2 program runs stops with exit code 12" test "$?" -eq 12
    check "and removes nothing" test -f "$program_files/orvenal-kestrine.exe" -a -f "$shortcut"
    if [ -n "$window" ]; then
        xdotool windowactivate --sync "$window" key alt+x
    fi
    timeout 30 tail --pid="$pid" -f /dev/null || kill "$pid"
    wait "$pid"
    check "the $2 program ends on Exit, with status 0" test "$?" -eq 0
    pid=
    wine "$installer" /S
    check "once it has ended, installing works again" test -f "$program_files/LICENSE.txt"
}
whileRunning "$program_files/orvenal-kestrine.exe" installed
restore
mkdir -p "$portable"
unzip -q -d "$portable" "$zip"
whileRunning "$portable/orvenal-kestrine.exe" portable
rm -rf "$portable"
restore

# As a user uninstalls from Apps & features (here silently): the uninstaller copies itself to a
# temporary folder, starts the copy and ends; the copy removes everything.
plain=$(wine reg query "$key" /v UninstallString | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
check "Apps & features gives the uninstall command" test "$plain" = "\"$chosen\\uninstall.exe\""
runCommandLine "$plain /S"
check "the uninstaller, as a user starts it, removes all it added" waitFor 30 gone
wine "$installer" /S "/D=$chosen"
check "installed once more" test -f "$program_files/uninstall.exe"

# As a package manager uninstalls: the command the Apps entry gives, waited for. When it
# returns with 0, the program, its licence, its Start menu entry and its Apps entry are gone;
# the uninstaller's own file, which cannot be removed while it runs, goes with its folder a
# moment later.
runCommandLine "$quiet"
check "the uninstaller, run as Apps & features says, returns exit code 0" test "$?" -eq 0
check "having removed the program, its licence, its Start menu entry and its Apps entry" \
    eval 'test ! -e "$program_files/orvenal-kestrine.exe" -a ! -e "$program_files/LICENSE.txt" -a ! -e "$shortcut" && noEntry'
check "and then itself, with the folder: all it added" waitFor 30 gone

if [ "$failures" -ne 0 ]; then
    echo "What the installed program printed:"
    cat "$log"
fi
checksDone installer
