#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# What every script uses to install Debian packages. Sourced; it defines:
#   as_root   the command prefix that runs a command as root: nothing for root, else sudo
#   apt_get ARGUMENTS...   apt-get as root, never stopping to ask (sudo drops the environment,
#                          so the setting goes through env)
#   apt_update             apt-get update, once a run on each system: a run's later steps find
#                          the lists that its first step fetched
#   install_missing PACKAGE...   installs those of the packages that are not installed yet
#   fetch_missing PACKAGE...     downloads those ahead, installing nothing: what a later step
#                                installs is then on the disk already
# install_missing shows its progress and keeps apt's whole output in a log of the run
# (progress.sh).
source "$(dirname "${BASH_SOURCE[0]}")/progress.sh"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

apt_get() {
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@"
}

# The run's mark that this system's lists are fresh: its name tells the systems apart, which
# share the run's folder (the Debian 13 root has the clone at the same path).
apt_update() {
    local mark
    mark="$KESTRINE_RUN/apt-updated-$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
    [ -f "$mark" ] && return 0
    apt_get update -qq
    touch "$mark"
}

missing_packages() {
    local package
    for package in "$@"; do
        if [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != "install ok installed" ]; then
            echo "$package"
        fi
    done | sort -u
}

update_and_install() {
    apt_update
    take_ahead
    apt_get install -y --no-install-recommends "$@"
}

install_missing() {
    local missing log
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0
    echo "[$(run_clock)]     installing: ${missing[*]}"
    log="$KESTRINE_RUN/apt-$(. /etc/os-release && echo "${VERSION_CODENAME:-}").log"
    logged "$log" update_and_install "${missing[@]}"
}

# Downloads ahead go to a folder of their own beside apt's cache: a download still running then
# holds no lock that an install, a build or a testbed needs. An install first links in what
# they brought (apt checks each file against the archive's index before it uses it).
ahead_packages=/var/cache/apt/kestrine-ahead
fetch_missing() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0
    echo "[$(run_clock)]     downloading, to install later: ${missing[*]}"
    apt_update
    "${as_root[@]}" mkdir -p "$ahead_packages/partial"
    apt_get install -y --download-only --no-install-recommends \
        -o Dir::Cache::archives="$ahead_packages/" "${missing[@]}"
}
take_ahead() {
    [ -d "$ahead_packages" ] || return 0
    "${as_root[@]}" find "$ahead_packages" -maxdepth 1 -name '*.deb' \
        -exec cp --link --no-clobber -t /var/cache/apt/archives {} + 2>/dev/null ||
        "${as_root[@]}" find "$ahead_packages" -maxdepth 1 -name '*.deb' \
            -exec cp --no-clobber -t /var/cache/apt/archives {} +
}
