#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program has one version and one copyright year, those of CMakeLists.txt; every file of the
# program's own source that states them by hand must state the same. (The Windows resources,
# installer and licence are given them when they are built; the Debian packaging, which is not
# part of the program's source archive, is checked with the packages it makes.)
#   one-version.sh SOURCE_DIR VERSION YEAR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
cd "$1" || exit 1
version=$2 year=$3

# What a file says, or nothing.
said() { sed -n "$1" "$2" | head -n 1; }
states() { # WHAT WANTED SAID
    [ "$3" = "$2" ] || { echo "$1 says \"$3\", not \"$2\""; return 1; }
}
check "the metainfo's newest release is $version" states "the metainfo" "$version" \
    "$(said 's/.*<release version="\([^"]*\)".*/\1/p' packaging/example.orvenal.Kestrine.metainfo.xml)"
check "the manual page's header names version $version" states "the manual page" "$version" \
    "$(said 's/^\.TH .*"Orvenal Kestrine \([^"]*\)".*/\1/p' packaging/orvenal-kestrine.6)"
# A copyright of several years ends with this one: 2026-2027.
check "the manual page's copyright is of $year" states "the manual page" "$year" \
    "$(said 's/^Copyright \([0-9]*-\)\{0,1\}\([0-9]*\) Orvenal Technology Services\.$/\2/p' packaging/orvenal-kestrine.6)"
checksDone version
