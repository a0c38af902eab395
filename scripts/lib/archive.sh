# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's archive as this machine reaches it: the mirrors named in its own apt sources, never
# an address of ours. Sourced after system.sh, progress.sh, apt.sh and cache.sh; it defines:
#   archive_sources RELEASE [TYPE]   prints apt's one-line entries (TYPE deb, the default, or
#                                    deb-src) for RELEASE, its updates and its security updates
#   has_source_entries               whether apt can give Debian's source packages of this release
#                                    (once its lists are fetched)
#   add_source_entries               adds the source archive beside the binary one, for this
#                                    release, from the mirror this machine's apt sources name,
#                                    in a file of its own that it names; apt's lists are fetched
#                                    after
#   minimal_root RELEASE             prints the path of a tarball of a minimal system of RELEASE
#                                    (mmdebstrap's minbase, without recommends, with the binary
#                                    archive of archive_sources), made once into the system cache
#                                    and kept. The throwaway roots of the package tests start
#                                    from it, and so does the Debian 13 root (debian13.sh): one
#                                    download of the same system serves both. Two runs that need
#                                    it at once make it once, the second waiting for the first.

source_entries_file=/etc/apt/sources.list.d/kestrine-sources.list

archive_sources() {
    local release=$1 type=${2:-deb} here uri codename main='' security='' archives
    here=$(codename)
    archives=$(archive_codenames)
    # apt knows its archives once it has read their lists.
    if [ -z "$archives" ]; then
        apt_get update -qq
        archives=$(archive_codenames)
    fi
    while read -r uri codename; do
        case "$codename" in
        "$here") main=${main:-$uri} ;;
        "$here-security" | "$here/updates") security=${security:-$uri} ;;
        esac
    done < <(sort -u <<<"$archives")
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

# archive_codenames: "ADDRESS CODENAME" of each archive of binary packages apt has read, by the
# codename its release file gives, whatever name the sources use for it (bookworm, stable).
archive_codenames() {
    apt-cache policy | awk '
        $1 ~ /^[0-9]+$/ && $2 ~ /:\/\// { uri = $2; sub(/\/$/, "", uri); next }
        $1 == "release" && uri != "" {
            if (match($2, /(^|,)n=[^,]*/)) {
                name = substr($2, RSTART, RLENGTH)
                sub(/^,?n=/, "", name)
                print uri, name
            }
            uri = ""
        }'
}

has_source_entries() {
    apt-get source --print-uris qt6-base >/dev/null 2>&1
}

add_source_entries() {
    echo "[$(run_clock)]     adding Debian's source archive to apt's sources, in $source_entries_file (remove it to undo)"
    archive_sources "$(codename)" deb-src | as_root tee "$source_entries_file" >/dev/null
}

minimal_root() {
    local release=$1 sources recipe base lines cache part
    cache=$(system_cache_dir)
    sources=$(archive_sources "$release")
    recipe=$(printf '%s\n' minbase "$sources" | sha256sum | cut -c1-12)
    base="$cache/testbed-$release-$recipe.tar"
    # The lock is the user's, as the waiting is (a download ahead and a test of one run); the
    # system is made under a name of its own and put in place whole, so that even two users'
    # runs at once each leave a whole one.
    (
        flock 9
        if [ ! -f "$base" ]; then
            install_missing mmdebstrap >&2
            echo "[$(run_clock)]     making a minimal $release system in $base (once)" >&2
            part="$base.part.$$"
            mapfile -t lines <<<"$sources"
            if ! as_root mmdebstrap --quiet --mode=root --variant=minbase --format=tar \
                --aptopt='APT::Install-Recommends "false"' "$release" "$part" "${lines[@]}" >&2; then
                as_root rm -f "$part"
                echo "minimal_root: mmdebstrap could not make a $release system" >&2
                exit 1
            fi
            as_root find "$cache" -maxdepth 1 -name "testbed-$release-*.tar" ! -name "$(basename "$base")" -delete
            as_root mv "$part" "$base"
        fi
    ) 9>"$(cache_dir)/testbed-$release.lock"
    echo "$base"
}
