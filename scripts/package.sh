#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the Debian packages of this tree with Debian's own tools: the upstream source archive
# (the .orig.tar.xz) is made from the commit, and dpkg-buildpackage builds from it, unpacked,
# the source package (3.0 (quilt): the upstream archive, and debian/ beside it) and the binary
# package, unsigned, hardened as dpkg-buildflags hardens every package, running the suites of
# the runtime and the dice logic as it builds. They land in BUILD/package/ (build/package/ by
# default), with the .changes and .buildinfo beside them, never beside the clone:
#   bash scripts/package.sh [--ccache | --throwaway] [BUILD]
# First it installs what building and checking Debian packages need and is missing (Debian's
# tools, lintian, autopkgtest). The build runs on this machine, with the package's build
# dependencies installed first if missing, and those of this machine's packages that the build
# uses (the Build-Depends, build-essential and the essential packages, with what they need)
# brought up to date with the archive if older; with --ccache it compiles through ccache, as the
# first build of a pair that the second, made without it, must match; with --throwaway it runs
# in a throwaway root of this release that holds nothing but build-essential and the package's
# Build-Depends (testbed.sh).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/all.sh"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
answer_help "$0" "$@"
builder=here ccache=no build="$root/build"
while [ $# -gt 0 ]; do
    case "$1" in
    --ccache) ccache=yes ;;
    --throwaway) builder=throwaway ;;
    -*) refuse "$0" "no such option: $1" ;;
    *) build=$(mkdir -p "$1" && cd "$1" && pwd) ;;
    esac
    shift
done
[ "$ccache" = no ] || [ "$builder" = here ] || refuse "$0" "a throwaway root has no compiler cache"
join_run "$root"
mapfile -t needed < <(packages_for debian)
install_missing "${needed[@]}"

out="$build/package"
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
upstream=${version%-*}
orig="$out/orvenal-kestrine_$upstream.orig.tar.xz"
unpacked="$out/orvenal-kestrine-$upstream"
release=$(codename)
rm -rf "$out"
mkdir -p "$out"
# The upstream archive is the tree as it stands, as git archives it (with the commit's time),
# without debian/, which the source package carries beside it; outside a clone (an unpacked
# source archive) it is the folder as it stands, without its build trees, with the changelog's
# time. xz on one thread writes the same bytes every time.
tree=$(tree_commit "$root")
if [ -n "$tree" ]; then
    git_in "$root" archive --format=tar --prefix="orvenal-kestrine-$upstream/" "$tree" \
        -- . ':(exclude)debian'
else
    tar -C "$root" --exclude='./build*' --exclude=./debian --sort=name --owner=0 --group=0 \
        --numeric-owner --mode=u+rwX,go=rX \
        --mtime="@$(dpkg-parsechangelog -l "$root/debian/changelog" -S Timestamp)" \
        --transform="s,^\.,orvenal-kestrine-$upstream," -c .
fi | xz -6 --threads=1 >"$orig"
# Unpacked with the modes the archive keeps, whatever the umask, and debian/ put in.
tar -x -p -f "$orig" -C "$out"
if [ -n "$tree" ]; then
    git_in "$root" archive --format=tar "$tree" debian | tar -x -p -C "$unpacked"
else
    tar -C "$root" --mode=u+rwX,go=rX -c debian | tar -x -p -C "$unpacked"
fi
# Each Debian release gets packages of its own. Debian 13's are debian/ as committed, which meets
# the newest policy its lintian knows; Debian 12's are a rebuild of them for it, as a backport
# is: a version that sorts below (1.0.0-1~deb12u1, so that an upgrade to Debian 13 replaces
# it) and the newest Standards-Version Debian 12 knows. The rebuild's changelog entry is dated a
# second after the entry it rebuilds, whatever day it is made: the packages' times come from it.
# Being no first upload, the rebuild has nothing for the override of the first upload's missing
# bug to close.
rebuild_for() { # NUMBER CODENAME STANDARDS-VERSION
    local changelog="$unpacked/debian/changelog" entry earlier
    entry=$(printf 'orvenal-kestrine (%s~deb%su1) %s; urgency=medium\n\n' \
        "$(dpkg-parsechangelog -l "$changelog" -S Version)" "$1" "$2"
        printf '  * Rebuilt for Debian %s, whose policy is %s.\n\n' "$1" "$3"
        printf ' -- %s  %s\n' "$(dpkg-parsechangelog -l "$changelog" -S Maintainer)" \
            "$(date -u -R -d "@$(($(dpkg-parsechangelog -l "$changelog" -S Timestamp) + 1))")")
    # Written over in place, so that the file keeps the mode the archive gave it, whatever the
    # umask: the second build of a pair runs under another.
    earlier=$(cat "$changelog")
    printf '%s\n\n%s\n' "$entry" "$earlier" >"$changelog"
    sed -i "s/^Standards-Version: .*/Standards-Version: $3/" "$unpacked/debian/control"
    rm "$unpacked/debian/orvenal-kestrine.lintian-overrides"
}
case "$release" in
trixie) ;;
bookworm) rebuild_for 12 bookworm 4.6.2 ;;
*) refuse "$0" "no packages are made for Debian $release yet: say here how they differ" ;;
esac

# The time the packages carry is the changelog's, as dpkg-buildpackage takes it; it builds with
# a job a core (-jauto).
if [ "$builder" = throwaway ]; then
    echo "Building the Debian packages in $out, in a throwaway root"
    bash "$root/scripts/testbed.sh" build "$unpacked" "$out/build.log"
else
    apt_log="$KESTRINE_RUN/apt-$release.log"
    if ! (cd "$unpacked" && dpkg-checkbuilddeps >/dev/null 2>&1); then
        echo "Installing the package's build dependencies"
        apt_update
        logged "$apt_log" apt_get build-dep -y --no-remove "$unpacked/"
    fi
    # The build runs with the archive's toolchain as it stands now, as a builder who installs the
    # Build-Depends afresh gets it (the throwaway root of the second build of a pair does): what
    # of it is older here is brought up to date first. Otherwise the two builds differ whenever
    # the archive has moved on since this machine was last upgraded (a newer C library, a newer
    # dpkg-dev).
    apt_update
    mapfile -t building < <(build_depends "$unpacked/debian/control")
    mapfile -t essential < <(dpkg-query -W -f='${Package} ${Essential}\n' | sed -n 's/ yes$//p')
    mapfile -t stale < <(stale_packages build-essential "${building[@]}" "${essential[@]}")
    if ((${#stale[@]})); then
        echo "Bringing the packages the build uses up to date: ${stale[*]}"
        logged "$apt_log" apt_get install -y --no-remove --only-upgrade "${stale[@]}"
    fi
    launchers=()
    if [ "$ccache" = yes ]; then
        launchers=(CCACHE_DIR="$(cache_dir)/ccache" CMAKE_C_COMPILER_LAUNCHER=ccache
            CMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    echo "Building the Debian packages in $out"
    (cd "$unpacked" && logged "$out/build.log" env -u SOURCE_DATE_EPOCH "${launchers[@]}" \
        dpkg-buildpackage -us -uc -jauto)
fi
rm -rf "$unpacked"
# What anyone who builds the same commit on the same release gets, file by file: the binary
# package, and the source package with its upstream archive; then the .buildinfo, which records
# what this build ran with (and when, and where: no other build gives its bytes), for a later
# build to compare its toolchain with. The .changes only lists the others.
# shellcheck disable=SC2035 # the sums name the files as they are: orvenal-kestrine_..., no dash
(cd "$out" && write_sums "$root" "$release" "$tree" *.deb *.dsc *.tar.xz -- *.buildinfo)
ls "$out"/*.dsc "$out"/*.changes "$out"/*.deb "$out/SHA256SUMS"
