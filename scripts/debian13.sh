#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command in a Debian 13 root kept in the cache outside the clone, with the clone and
# the cache at the same paths as outside, so that a Debian 12 machine can build with what only
# Debian 13 has (Qt 6.8, mingw-w64 12, Wine 10) and run the suite there too.
#   bash scripts/debian13.sh COMMAND [ARG...]
# The root is made once from the minimal Debian 13 system that the package tests start from
# (minimal_root in debian-archive.sh), with Debian 13's source archive added; what a command
# needs it installs there itself, as it would on a Debian 13 machine, and that stays for the
# next run. A changed recipe makes a new root beside the old one.
# Entering it needs root: as another user this goes through sudo. Every process started in it
# ends with the command.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/cache.sh"
source "$root/scripts/install.sh"
source "$root/scripts/debian-archive.sh"

mapfile -t sources < <(archive_sources trixie deb-src)
recipe=$(printf '%s\n' minbase "$(archive_sources trixie)" "${sources[@]}" | sha256sum | cut -c1-12)
system="$cache/debian13-$recipe"

if [ ! -f "$system/complete" ]; then
    base=$(minimal_root trixie)
    echo "[$(run_clock)]     making a Debian 13 root in $system (once)"
    "${as_root[@]}" rm -rf "$system"
    "${as_root[@]}" mkdir -p "$system"
    "${as_root[@]}" tar -x -p -C "$system" -f "$base"
    printf '%s\n' "${sources[@]}" |
        "${as_root[@]}" tee "$system/etc/apt/sources.list.d/kestrine-sources.list" >/dev/null
    # Manual pages are of no use to the tests: leaving them out spares installs their triggers.
    echo 'path-exclude=/usr/share/man/*' |
        "${as_root[@]}" tee "$system/etc/dpkg/dpkg.cfg.d/kestrine-no-manuals" >/dev/null
    "${as_root[@]}" touch "$system/complete"
fi

# A mount namespace of its own, so that the mounts go with the command, and a process
# namespace, so that whatever the command left running (X servers, Wine's server) ends too.
# Its mounts are kept from the system's (private); in a chroot, where / is no mount point that
# could be made private, propagation is left as the chroot's own namespace has it.
propagation=private
mountpoint -q / || propagation=unchanged
# A git worktree keeps its history in the folder of the clone it was added from: that folder is
# mounted at its own path as well, or git would find no repository in the root.
git_data=$(git -c safe.directory="$root" -C "$root" rev-parse --path-format=absolute \
    --git-common-dir 2>/dev/null || true)
case "$git_data" in "$root"/* | "") git_data= ;; esac
# shellcheck disable=SC2016
"${as_root[@]}" unshare --mount --propagation "$propagation" --pid --fork -- bash -c '
    set -euo pipefail
    system=$1 clone=$2 cache=$3 home=$4 git_data=$5
    shift 5
    mount --rbind /dev "$system/dev"
    mount -t proc proc "$system/proc"
    mount --rbind /sys "$system/sys"
    mount -t tmpfs tmpfs "$system/tmp"
    mount -t tmpfs tmpfs "$system/run"
    # After the fresh /tmp: a clone may well live under it.
    mkdir -p "$system$clone" "$system$cache" "$system$home"
    mount --bind "$clone" "$system$clone"
    mount --bind "$cache" "$system$cache"
    if [ -n "$git_data" ]; then
        mkdir -p "$system$git_data"
        mount --bind "$git_data" "$system$git_data"
    fi
    cp /etc/resolv.conf "$system/etc/resolv.conf"
    cd "$clone"
    exec chroot "$system" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME="$home" LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" KESTRINE_CACHE="$cache" \
        KESTRINE_RUN="$KESTRINE_RUN" KESTRINE_RUN_START="$KESTRINE_RUN_START" \
        DEBIAN_FRONTEND=noninteractive bash -c "cd \"\$0\" && exec \"\$@\"" "$clone" "$@"
' kestrine-debian13 "$system" "$root" "$cache" "$HOME" "$git_data" "$@"
