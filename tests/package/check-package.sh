#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian packages as package.sh leaves them: lintian finds nothing in the source and binary
# packages (through their .changes), at every level; the build ran the logic's suites; the binary package holds the program
# and what a desktop needs, and declares what it depends on; the installed program is hardened
# as hardening-check wants it; and the package's own test (debian/tests) passes on it in a
# throwaway root of this release (scripts/testbed.sh).
#   check-package.sh DIRECTORY      (package.sh's output: build/package)
set -uo pipefail
directory=$(realpath "$1")
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/all.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
join_run "$here/../.."
mapfile -t needed < <(packages_for debian)
install_missing "${needed[@]}"
version=$(program_version "$here/../..") || exit 1
year=$(copyright_year "$here/../..") || exit 1

changes=$(ls "$directory"/orvenal-kestrine_*.changes)
deb=$(ls "$directory"/orvenal-kestrine_*.deb)
dsc=$(ls "$directory"/orvenal-kestrine_*.dsc)
check "the .changes names the source package and the binary package" \
    grep -qE "^Architecture: source( .*)? amd64" "$changes"
# Every finding of every level that lintian has, info, pedantic and experimental ones
# included, is fixed or overridden with a reason in debian/*lintian-overrides, and lintian fails
# on any it shows: an override that no longer applies among them (unused-override, an info
# tag). What lintian says is shown whole.
lintianClean() {
    lintian --display-info --pedantic --display-experimental \
        --fail-on error,warning,info,pedantic,experimental "$changes" | tee "$directory/lintian.txt"
}
echo "[$(run_clock)]     lintian, on the source and binary packages"
check "lintian finds nothing in the source and binary packages, pedantic and experimental included" \
    lintianClean
check "the source package is 3.0 (quilt), on the upstream archive" \
    grep -q "^Format: 3.0 (quilt)" "$dsc"
testsRan() {
    grep -E "tests passed, 0 tests failed out of [1-9]" "$directory/build.log" &&
        grep -qE "Test +#[0-9]+: runtime\..* Passed" "$directory/build.log" &&
        grep -qE "Test +#[0-9]+: dice\..* Passed" "$directory/build.log"
}
check "the package build ran the suites of the runtime and the dice logic" testsRan

contents=$(dpkg-deb -c "$deb")
id=example.orvenal.Kestrine
for path in usr/games/orvenal-kestrine usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/48x48/apps/$id.png \
    usr/share/man/man6/orvenal-kestrine.6.gz usr/share/doc/orvenal-kestrine/copyright \
    usr/share/doc/orvenal-kestrine/changelog.Debian.gz; do
    check "the package holds /$path" grep -q "\./$path\$" <<<"$contents"
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libstdc++6 fonts-liberation; do
    check "the package depends on $needed" grep -q "$needed" <<<"$depends"
done

# Every hardening hardening-check knows, with two limits of what it can see:
# - Control-flow protection (x86's CET, AArch64's branch protection) marks a program only when
#   every object linked into it is marked, the C library's start files included, and each
#   kind exists on its processors only. Where a trivial C program built with the flag is not
#   marked either, no program can be, and that check is left out (on Debian 12 and 13 alike,
#   whose start files are not marked); where it is, the program must be marked too.
# - Fortified calls are seen only where the compiler knows a buffer's size. This program's only
#   calls that could be fortified are the C++ library's memcpy and memmove of sizes known only
#   when it runs, which no _FORTIFY_SOURCE can check. So the program passes that check when
#   hardening-check finds such calls and no others, and the build log shows every compilation
#   fortified.
dpkg-deb -x "$deb" "$scratch/root"
program="$scratch/root/usr/games/orvenal-kestrine"

# The packaging states the program's version and year by hand: the package must carry the ones
# CMakeLists.txt gives (a copyright of several years ends with this one: 2026-2027).
ofProgramVersion() { [[ "$(dpkg-deb -f "$deb" Version)" == "$version"-* ]]; }
check "the package's version is the program's, $version, with a Debian revision" ofProgramVersion
check "the package's copyright file gives the program's copyright year, $year" \
    grep -qE "^Copyright: ([0-9]{4}-)?$year Orvenal Technology Services$" \
    "$scratch/root/usr/share/doc/orvenal-kestrine/copyright"
echo 'int main(void) { return 0; }' >"$scratch/probe.c"
without=(--nofortify)
marks() { # FLAG MARK OPTION: leaves the check out unless a trivial program can carry the mark
    local notes=
    gcc "$1" -o "$scratch/probe" "$scratch/probe.c" 2>/dev/null && notes=$(readelf -n "$scratch/probe")
    if ! grep -q "$2" <<<"$notes"; then
        echo "# no program built here with $1 is marked ($2): $3 left out"
        without+=("$3")
    fi
}
marks -fcf-protection 'x86 feature: IBT, SHSTK' --nocfprotection
# Debian 13's hardening-check looks for AArch64's marking too.
if grep -q -- --nobranchprotection < <(hardening-check --help 2>&1); then
    marks -mbranch-protection=standard 'AArch64 feature: BTI, PAC' --nobranchprotection
fi
check "hardening-check: PIE, stack protector, RELRO, BIND_NOW, stack clash, where it can be control flow" \
    hardening-check "${without[@]}" "$program"
fortifiedOrUnknowable() {
    local report unprotected
    report=$(hardening-check --verbose "$program")
    grep -q 'Fortify Source functions: yes' <<<"$report" && return 0
    unprotected=$(sed -n 's/^\tunprotected: //p' <<<"$report" | sort | tr '\n' ' ')
    [ "$unprotected" = "memcpy memmove " ] || { echo "$report"; return 1; }
    compiledFortified "$directory/build.log"
}
# Every compilation in the build log asks for _FORTIFY_SOURCE, and there is at least one: a log
# without any compile line would show nothing unfortified.
compiledFortified() {
    local compiles unfortified
    compiles=$(grep -cE '(c\+\+|g\+\+) .* -c ' "$1")
    unfortified=$(grep -E '(c\+\+|g\+\+) .* -c ' "$1" | grep -v -c -- '-D_FORTIFY_SOURCE=[23]')
    echo "$compiles compilations in the build log, $unfortified of them without _FORTIFY_SOURCE"
    [ "$compiles" -gt 0 ] && [ "$unfortified" -eq 0 ]
}
check "hardening-check: fortified wherever a size is known, every file built with _FORTIFY_SOURCE" \
    fortifiedOrUnknowable

# Its progress is shown as it goes, and the end of its log if it fails.
echo "[$(run_clock)]     the package's own test, in a throwaway root"
if bash "$here/../../scripts/testbed.sh" test "$dsc" "$deb" "$directory/autopkgtest"; then
    step "the package's own test passes on it, in a throwaway root (autopkgtest)"
else
    echo "FAIL: the package's own test passes on it, in a throwaway root (autopkgtest)"
    failures=$((failures + 1))
fi

checksDone package
