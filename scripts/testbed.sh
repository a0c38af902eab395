#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# A throwaway root of this machine's Debian release: a fresh copy of a minimal system, which apt
# fills with what is asked, removed afterwards with everything in it. Nothing is installed into
# this machine's own system. Needs root (as every script here, through sudo for another user).
#   testbed.sh test DSC DEB OUTPUT_DIR   the package's autopkgtest on the package as built
#   testbed.sh build SOURCE_DIR LOG      dpkg-buildpackage of the unpacked source, with nothing
#                                        installed but build-essential and its Build-Depends;
#                                        the packages land beside SOURCE_DIR, the log in LOG
# The minimal system is the one kept in the cache for this release (minimal_root in
# debian-archive.sh); apt's downloads are kept for the next testbed, and what this system has
# downloaded is taken first, so that it is not downloaded again.
set -euo pipefail
mode=$1
shift
case "$mode" in
test) dsc=$(realpath "$1") deb=$(realpath "$2") output=$3 ;;
build) source_dir=$(realpath "$1") log=$2 ;;
*)
    echo "usage: testbed.sh test DSC DEB OUTPUT_DIR | build SOURCE_DIR LOG" >&2
    exit 2
    ;;
esac
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$root/scripts/install.sh"
source "$root/scripts/debian-archive.sh"
install_missing autopkgtest mmdebstrap

release=$(. /etc/os-release && echo "$VERSION_CODENAME")
base=$(minimal_root "$release")
# The testbeds' apt keeps its downloads in a folder of its own beside this system's, from one
# testbed to the next, and takes first what this system has downloaded: linked in, never
# shared, so that nothing this system's apt does meanwhile (a download ahead) holds its lock.
system_packages=$(apt-config shell archives Dir::Cache::archives/d | sed -n "s/^archives='\(.*\)'$/\1/p")
system_packages=${system_packages:-/var/cache/apt/archives}
packages="$(dirname "$system_packages")/kestrine-testbeds"
"${as_root[@]}" mkdir -p "$packages/partial"
"${as_root[@]}" find "$system_packages" -maxdepth 1 -name '*.deb' \
    -exec cp --link --no-clobber -t "$packages" {} + 2>/dev/null ||
    "${as_root[@]}" find "$system_packages" -maxdepth 1 -name '*.deb' \
        -exec cp --no-clobber -t "$packages" {} +

# A mount namespace of its own, so that the testbed's mounts go with it, and a process
# namespace, so that nothing started in it outlives it. Its mounts are kept from the system's
# (private), unless this runs in a root whose own namespace is already that (debian13.sh),
# where / is no mount point that could be made private.
propagation=private
mountpoint -q / || propagation=unchanged
# in_testbed COMMAND...: COMMAND on this machine with the testbed in $bed, mounted, with the
# testbeds' apt download cache as its own (one testbed at a time uses it).
in_testbed() {
    # shellcheck disable=SC2016
    "${as_root[@]}" unshare --mount --propagation "$propagation" --pid --fork -- bash -c '
        set -euo pipefail
        base=$1 packages=$2
        shift 2
        export bed=$(mktemp -d /tmp/kestrine-testbed.XXXXXX)
        # The testbed goes, but never through a mount still in it: a bind-mounted folder would
        # go with it.
        leave() {
            local mount
            for mount in dev proc tmp var/cache/apt/archives build; do
                if mountpoint -q "$bed/$mount"; then umount -R "$bed/$mount" || true; fi
            done
            if grep -q " $bed/" /proc/mounts; then
                echo "testbed: $bed still has mounts; left in place" >&2
            else
                rm -rf "$bed"
            fi
        }
        trap leave EXIT
        tar -x -C "$bed" -f "$base"
        mount --rbind /dev "$bed/dev"
        mount -t proc proc "$bed/proc"
        mount -t tmpfs tmpfs "$bed/tmp"
        exec 9>"$packages/.in-use" && flock 9
        mount --bind "$packages" "$bed/var/cache/apt/archives"
        cp /etc/resolv.conf "$bed/etc/resolv.conf"
        "$@"
    ' kestrine-testbed "$base" "$packages" "$@"
}

if [ "$mode" = build ]; then
    # The source's folder is the testbed's /build/NAME; dpkg-buildpackage writes beside it. The
    # time the packages carry is the changelog's; the time zone, locale and umask are the
    # caller's (apt installs with the usual umask, which its downloads need).
    name=$(basename "$source_dir")
    # apt says what it fetches and sets up, into the log, which shows the progress; the build's
    # compilers are its own, with no cache of compiled objects.
    # shellcheck disable=SC2016
    logged "$log" in_testbed bash -c '
        mkdir "$bed/build" && mount --bind "$1" "$bed/build"
        chroot "$bed" env -u CMAKE_C_COMPILER_LAUNCHER -u CMAKE_CXX_COMPILER_LAUNCHER /bin/sh -ec "
            umask 022
            apt-get update -qq
            apt-get install -y --no-install-recommends build-essential
            apt-get build-dep -y --no-install-recommends /build/$2
            umask $3
            cd /build/$2 && env -u SOURCE_DATE_EPOCH dpkg-buildpackage -us -uc -jauto"
    ' kestrine-build "$(dirname "$source_dir")" "$name" "$(umask)"
    exit 0
fi

rm -rf "$output"
mkdir -p "$output"
logged "$output/log" in_testbed bash -c 'autopkgtest --output-dir "$1/results" \
    --setup-commands "apt-get update -qq" "$2" "$3" -- chroot "$bed"' kestrine-test \
    "$(realpath "$output")" "$dsc" "$deb"
cat "$output/results/summary"
