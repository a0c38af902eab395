#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# A throwaway root of this machine's Debian release: a fresh copy of a minimal system, which apt
# fills with what is asked, removed afterwards with everything in it. Nothing is installed into
# this machine's own system. Needs root (through sudo for another user).
#   bash scripts/testbed.sh test DSC DEB OUTPUT_DIR   the package's autopkgtest on the package as
#                                                     built, its results in OUTPUT_DIR
#   bash scripts/testbed.sh build SOURCE_DIR LOG      dpkg-buildpackage of the unpacked source,
#                                                     with nothing installed but build-essential
#                                                     and its Build-Depends; the packages land
#                                                     beside SOURCE_DIR, the log in LOG
# The minimal system is the one kept in the system cache for this release (minimal_root in
# lib/archive.sh). apt keeps its downloads from one testbed to the next, in a folder of its own
# beside this system's, and takes first what this system downloaded: linked in, never shared, so
# that nothing this system's apt does meanwhile (a download ahead) holds its lock. The minimal
# system is brought up to date first, as one made today would be. What root makes in the
# folders of the caller is handed back to the caller.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/all.sh"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
answer_help "$0" "$@"
mode=${1:-}
case "$mode" in
test) [ $# -eq 4 ] || refuse "$0" "test takes a .dsc, a .deb and a folder" ;;
build) [ $# -eq 3 ] || refuse "$0" "build takes a source folder and a log" ;;
*) refuse "$0" "no such mode: $mode" ;;
esac
join_run "$root"
install_missing autopkgtest mmdebstrap

base=$(minimal_root "$(codename)")
system_packages=$(apt-config shell archives Dir::Cache::archives/d | sed -n "s/^archives='\(.*\)'$/\1/p")
system_packages=${system_packages:-/var/cache/apt/archives}
packages="$(dirname "$system_packages")/kestrine-testbeds"
as_root mkdir -p "$packages/partial"
link_or_copy_debs "$system_packages" "$packages"

# in_testbed [ENTER_ROOT_OPTION...] -- COMMAND...: COMMAND on this machine with a fresh testbed
# mounted at @ROOT@ and the testbeds' apt downloads as its own, one testbed at a time.
in_testbed() {
    (
        flock 9
        enter_root --fresh "$base" --bind "$packages" /var/cache/apt/archives "$@"
    ) 9>"$(cache_dir)/testbeds.lock"
}

if [ "$mode" = build ]; then
    source_dir=$(realpath "$2") log=$3
    name=$(basename "$source_dir")
    # The source's folder is the testbed's /build/NAME; dpkg-buildpackage writes beside it. The
    # time the packages carry is the changelog's; the time zone, locale and umask are the
    # caller's (apt installs with the usual umask, which its downloads need). apt says what it
    # fetches and sets up into the log, which shows the progress; the build's compilers are its
    # own, with no cache of compiled objects.
    mapfile -t handing < <(hand_back "$(dirname "$source_dir")")
    caller=()
    [ -z "${TZ:-}" ] || caller+=(TZ="$TZ")
    [ -z "${LC_ALL:-}" ] || caller+=(LC_ALL="$LC_ALL")
    # shellcheck disable=SC2016 # the script runs in the testbed, with its own arguments
    logged "$log" in_testbed --bind "$(dirname "$source_dir")" /build "${handing[@]}" -- \
        chroot @ROOT@ env -u CMAKE_C_COMPILER_LAUNCHER -u CMAKE_CXX_COMPILER_LAUNCHER \
        -u SOURCE_DATE_EPOCH "${caller[@]}" /bin/sh -ec '
            umask 022
            apt-get update -qq
            apt-get dist-upgrade -y
            apt-get install -y --no-install-recommends build-essential
            apt-get build-dep -y --no-install-recommends "/build/$1"
            umask "$2"
            cd "/build/$1" && dpkg-buildpackage -us -uc -jauto' \
        testbed-build "$name" "$(umask)"
    exit 0
fi

dsc=$(realpath "$2") deb=$(realpath "$3") output=$4
rm -rf "$output"
mkdir -p "$output"
output=$(realpath "$output")
mapfile -t handing < <(hand_back "$output")
logged "$output/log" in_testbed "${handing[@]}" -- autopkgtest --output-dir "$output/results" \
    --setup-commands "apt-get update -qq && apt-get dist-upgrade -y" "$dsc" "$deb" -- chroot @ROOT@
cat "$output/results/summary"
