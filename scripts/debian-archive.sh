#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's archive as this machine reaches it: the mirrors named in its own apt sources, never
# an address of ours. Sourced after install.sh; it defines:
#   archive_sources RELEASE [TYPE]   apt's one-line entries (TYPE deb, the default, or deb-src)
#                                    for RELEASE, its updates and its security updates
archive_sources() {
    local release=$1 type=${2:-deb} here uri suite main='' security='' targets
    here=$(. /etc/os-release && echo "$VERSION_CODENAME")
    targets=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages')
    # apt names its targets once it has read their lists.
    if [ -z "$targets" ]; then
        apt_get update -qq
        targets=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages')
    fi
    while read -r uri suite; do
        uri=${uri%/} # apt names every archive with a slash at the end; the entries need none
        case "$suite" in
        "$here") main=${main:-$uri} ;;
        "$here-security" | "$here/updates") security=${security:-$uri} ;;
        esac
    done < <(sort -u <<<"$targets")
    if [ -z "$main" ]; then
        echo "No Debian archive for $here in this machine's apt sources" >&2
        return 1
    fi
    echo "$type $main $release main"
    echo "$type $main $release-updates main"
    # A machine may leave security updates out; the root then goes without them too.
    if [ -n "$security" ]; then
        echo "$type $security $release-security main"
    fi
}
