#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a package is built from: the tree as committed, with any change not yet committed, as
# one commit. Sourced by the scripts that make packages; sets
#   git_here            git on the clone, whoever owns it
#   commit_date         the time of the last commit, in seconds since 1970
#   tree                that commit: HEAD, or HEAD with the uncommitted changes on top, made
#                       with fixed names and times, so that the same changes give the same
#                       commit, and an archive of it the same bytes, at any time
#   uncommitted         "yes" when that commit holds changes not committed, or no branch or
#                       tag holds it (a clone of such a tree, as the second build of a pair
#                       makes): nobody can fetch it to build it again
# Outside a clone (an unpacked source archive) all are empty.
git_here=(git -c safe.directory="$root" -C "$root")
tree= commit_date= uncommitted=
if "${git_here[@]}" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    commit_date=$("${git_here[@]}" log -1 --format=%ct)
    tree=$(GIT_AUTHOR_NAME=build GIT_AUTHOR_EMAIL=build GIT_AUTHOR_DATE="@$commit_date" \
        GIT_COMMITTER_NAME=build GIT_COMMITTER_EMAIL=build GIT_COMMITTER_DATE="@$commit_date" \
        "${git_here[@]}" stash create)
    tree=${tree:-$("${git_here[@]}" rev-parse HEAD)}
    if [ -z "$("${git_here[@]}" for-each-ref --contains "$tree")" ]; then
        uncommitted=yes
    fi
fi

# write_sums RELEASE FILE...: SHA256SUMS, in the current folder, the checksums of the FILEs, with
# the commit they were built from and the Debian release they were built on, which
# scripts/verify.sh reads to build them again, or a warning first that they cannot be, being
# built with changes never committed. `sha256sum -c` skips these comment lines.
write_sums() {
    local release=$1
    shift
    {
        if [ -n "$uncommitted" ]; then
            echo "# UNCOMMITTED: built with changes that were never committed. No branch or tag"
            echo "# holds their source, so nobody can build these again to check them."
        fi
        echo "# Orvenal Kestrine. To build these again and compare: bash scripts/verify.sh SHA256SUMS"
        echo "# commit ${tree:-unknown}"
        echo "# release $release"
        sha256sum -- "$@"
    } >SHA256SUMS
}
