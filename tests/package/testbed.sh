#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the package's autopkgtest on the package as built, in a throwaway root of this machine's
# Debian release: a fresh copy of a minimal system, which apt fills with what the package and
# its test depend on, removed afterwards with everything in it. Nothing is installed into this
# machine's own system. Needs root (as every script here, through sudo for another user).
#   testbed.sh DSC DEB OUTPUT_DIR
# The minimal system is made once with mmdebstrap and kept in the cache, as a tarball; so are
# the packages apt fetches into the testbed, so that a second run downloads nothing new.
set -euo pipefail
dsc=$(realpath "$1") deb=$(realpath "$2") output=$3
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$root/scripts/install.sh"
source "$root/scripts/debian-archive.sh"
install_missing autopkgtest mmdebstrap

release=$(. /etc/os-release && echo "$VERSION_CODENAME")
source "$root/scripts/cache.sh"
mkdir -p "$cache/testbed-packages-$release"
sources=$(archive_sources "$release")
recipe=$(printf '%s\n' minbase "$sources" | sha256sum | cut -c1-12)
base="$cache/testbed-$release-$recipe.tar"
if [ ! -f "$base" ]; then
    echo "Making a minimal $release system for package tests in $base (once)"
    rm -f "$cache/testbed-$release"-*.tar
    mapfile -t lines <<<"$sources"
    "${as_root[@]}" mmdebstrap --quiet --mode=root --variant=minbase --format=tar \
        --aptopt='APT::Install-Recommends "false"' "$release" "$base.part" "${lines[@]}"
    mv "$base.part" "$base"
fi

rm -rf "$output"
mkdir -p "$output"
# A mount namespace of its own, so that the testbed's mounts go with it, and a process
# namespace, so that nothing started in it outlives it. Its mounts are kept from the system's
# (private), unless this runs in a root whose own namespace is already that (debian13.sh),
# where / is no mount point that could be made private.
propagation=private
mountpoint -q / || propagation=unchanged
# shellcheck disable=SC2016
"${as_root[@]}" unshare --mount --propagation "$propagation" --pid --fork -- bash -c '
    set -euo pipefail
    base=$1 packages=$2 dsc=$3 deb=$4 output=$5
    bed=$(mktemp -d /tmp/kestrine-testbed.XXXXXX)
    trap "umount -R \"\$bed\"/dev \"\$bed\"/proc \"\$bed\"/tmp \"\$bed\"/var/cache/apt/archives 2>/dev/null; rm -rf \"\$bed\"" EXIT
    tar -x -C "$bed" -f "$base"
    mount --rbind /dev "$bed/dev"
    mount -t proc proc "$bed/proc"
    mount -t tmpfs tmpfs "$bed/tmp"
    mount --bind "$packages" "$bed/var/cache/apt/archives"
    cp /etc/resolv.conf "$bed/etc/resolv.conf"
    autopkgtest --output-dir "$output/results" --setup-commands "apt-get update -qq" \
        "$dsc" "$deb" -- chroot "$bed"
' kestrine-testbed "$base" "$cache/testbed-packages-$release" "$dsc" "$deb" "$(realpath "$output")" \
    >"$output/log" 2>&1 || {
    cat "$output/log"
    exit 1
}
cat "$output/results/summary"
