#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command in a Debian 13 root kept in the system cache, with the clone and the caches at
# the same paths as outside, so that a Debian 12 machine can build with what only Debian 13 has
# (Qt 6.8, mingw-w64 12, Wine 10) and run the suite there too:
#   bash scripts/debian13.sh [--bind FOLDER]... COMMAND [ARGUMENT...]
# Each FOLDER (outside the clone, where a command writes) is there at its own path as well.
# The root is made once from the minimal Debian 13 system that the package tests start from
# (minimal_root in lib/archive.sh), with Debian 13's source archive added; what a command needs
# it installs there itself, as it would on a Debian 13 machine, and that stays for the next run.
# A changed recipe makes a new root beside the old one. Entering it needs root (through sudo for
# another user); what the command leaves in the clone and the user's cache is handed back to the
# user who ran this, or this fails. Every process started in it ends with the command.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/all.sh"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
answer_help "$0" "$@"
folders=()
while [ "${1:-}" = --bind ]; do
    [ -d "${2:-}" ] || refuse "$0" "--bind takes a folder that exists: ${2:-}"
    folders+=("$(cd "$2" && pwd)")
    shift 2
done
if [ $# -eq 0 ] || [[ $1 == -* ]]; then refuse "$0" "which command should run in the root?"; fi
join_run "$root"
cache=$(cache_dir)
system_cache=$(system_cache_dir)

# Made once, by the first of two runs that need it at once (the lock is the user's, as the
# waiting is): the second finds it made.
binary_sources=$(archive_sources trixie)
source_sources=$(archive_sources trixie deb-src)
recipe=$(printf '%s\n' minbase "$binary_sources" "$source_sources" | sha256sum | cut -c1-12)
system="$system_cache/debian13-$recipe"
(
    flock 9
    if ! as_root test -f "$system/complete"; then
        base=$(minimal_root trixie)
        echo "[$(run_clock)]     making a Debian 13 root in $system (once)"
        as_root rm -rf "$system"
        as_root mkdir -p "$system"
        as_root tar -x -p -C "$system" -f "$base"
        as_root tee "$system/etc/apt/sources.list.d/kestrine-sources.list" <<<"$source_sources" >/dev/null
        # Manual pages are of no use to the tests: leaving them out spares installs their triggers.
        echo 'path-exclude=/usr/share/man/*' |
            as_root tee "$system/etc/dpkg/dpkg.cfg.d/kestrine-no-manuals" >/dev/null
        as_root touch "$system/complete"
    fi
) 9>"$cache/debian13.lock"

as_root mkdir -p "$system$HOME"
# A git worktree keeps its history in the folder of the clone it was added from: that folder is
# mounted at its own path as well, or git would find no repository in the root. Whatever the
# command writes there, in the clone and in the user's cache as root is the user's again after.
binds=(--bind "$root" "$root" --bind "$cache" "$cache" --bind "$system_cache" "$system_cache")
handed=("$root" "$cache")
git_data=$(git_in "$root" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
case "$git_data" in "$root"/* | "") ;; *) binds+=(--bind "$git_data" "$git_data") handed+=("$git_data") ;; esac
for folder in "${folders[@]}"; do
    binds+=(--bind "$folder" "$folder")
    handed+=("$folder")
done
mapfile -t handing < <(hand_back "${handed[@]}")
passed=()
[ -z "${KESTRINE_PROGRESS_EVERY:-}" ] || passed+=(KESTRINE_PROGRESS_EVERY="$KESTRINE_PROGRESS_EVERY")
enter_root --root "$system" --sys "${binds[@]}" "${handing[@]}" -- \
    chroot @ROOT@ env -i -C "$root" PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME="$HOME" LANG=C.UTF-8 TERM="${TERM:-dumb}" DEBIAN_FRONTEND=noninteractive \
    KESTRINE_CACHE="$cache" KESTRINE_SYSTEM_CACHE="$system_cache" \
    KESTRINE_RUN="$KESTRINE_RUN" KESTRINE_RUN_START="$KESTRINE_RUN_START" "${passed[@]}" "$@"
