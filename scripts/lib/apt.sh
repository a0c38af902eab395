# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Installing Debian's packages, as root (system.sh's as_root), with the run's progress and logs
# (progress.sh). Sourced after both; it defines:
#   apt_get ARGUMENTS...          apt-get as root, never stopping to ask
#   apt_update                    apt-get update, once a run on each system: a run's later steps
#                                 find the lists that its first step fetched
#   missing_packages PACKAGE...   prints those of the packages that are not installed
#   install_missing PACKAGE...    installs those of the packages that are not installed yet,
#                                 with apt's whole output in a log of the run
#   fetch_missing PACKAGE...      downloads those ahead, installing nothing: what a later install
#                                 needs is then on the disk already
#   build_depends CONTROL         prints the packages a source package's Build-Depends name
#   stale_packages PACKAGE...     prints those of the installed packages that the packages need,
#                                 themselves included, for which the archive has a newer version
# Downloads ahead go to a folder of their own beside apt's cache: a download still running then
# holds no lock that an install, a build or a testbed needs. An install first links in what they
# brought (apt checks each file against the archive's index before it uses it).

ahead_packages=/var/cache/apt/kestrine-ahead

apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive apt-get "$@"
}

# The run's mark that this system's lists are fresh: its name tells the systems apart, which
# share the run's folder (the Debian 13 root has the clone at the same path).
apt_update() {
    local mark
    mark="$KESTRINE_RUN/apt-updated-$(codename)"
    [ -f "$mark" ] && return 0
    apt_get update -qq || return 1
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

install_missing() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0
    echo "[$(run_clock)]     installing: ${missing[*]}"
    logged "$KESTRINE_RUN/apt-$(codename).log" update_and_install "${missing[@]}"
}

update_and_install() {
    apt_update
    take_ahead
    apt_get install -y --no-install-recommends "$@"
}

take_ahead() {
    [ -d "$ahead_packages" ] || return 0
    link_or_copy_debs "$ahead_packages" /var/cache/apt/archives
}

fetch_missing() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0
    echo "[$(run_clock)]     downloading, to install later: ${missing[*]}"
    apt_update
    as_root mkdir -p "$ahead_packages/partial"
    apt_get install -y --download-only --no-install-recommends \
        -o Dir::Cache::archives="$ahead_packages/" "${missing[@]}"
}

# link_or_copy_debs FROM TO: the packages downloaded into FROM, in TO as well: linked where both
# are on one file system, copied where not; those TO has already are left as they are.
link_or_copy_debs() {
    as_root find "$1" -maxdepth 1 -name '*.deb' -exec cp --link --no-clobber -t "$2" {} + 2>/dev/null ||
        as_root find "$1" -maxdepth 1 -name '*.deb' -exec cp --no-clobber -t "$2" {} +
}

build_depends() {
    # The field and the lines that continue it; each entry's first word, without its version,
    # architecture or profile.
    sed -n '/^Build-Depends:/,/^[^ ]/{/^Build-Depends:/{s/^Build-Depends://;p;n};/^ /p}' "$1" |
        tr ',' '\n' | sed 's/[(<[|].*//; s/[[:space:]]//g' | grep -v '^$'
}

stale_packages() {
    # apt's list of what it would upgrade, against what the packages need.
    comm -12 <(apt-cache depends --recurse --installed --no-recommends --no-suggests \
        --no-conflicts --no-breaks --no-replaces --no-enhances "$@" 2>/dev/null |
        grep -v '^[ <]' | sort -u) \
        <(apt list --upgradable 2>/dev/null | sed -n 's|^\([^/]*\)/.*\[upgradable from: .*|\1|p' | sort -u)
}
