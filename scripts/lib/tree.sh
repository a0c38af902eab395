#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a package is built from: the tree as it stands in the clone, committed or not, as one
# commit. Sourced by the scripts that make packages; sets
#   git_here            git on the clone, whoever owns it
#   commit_date         the time of the last commit, in seconds since 1970
#   tree                that commit: HEAD, or, where the tree differs from it (changes not yet
#                       committed, new files not yet added), a commit of the whole tree on top
#                       of HEAD, made with fixed names, times and time zone, so that the same
#                       tree gives the same commit, and an archive of it the same bytes, at any
#                       time and anywhere
#   uncommitted         "yes" when that commit holds what was never committed, or no branch or
#                       tag holds it (a clone of such a tree, as the second build of a pair
#                       makes): nobody can fetch it to build it again
# Files that git ignores (the build trees) are no part of it. Outside a clone (an unpacked
# source archive) all are empty.
git_here=(git -c safe.directory="$root" -C "$root")
tree= commit_date= uncommitted=
if "${git_here[@]}" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    commit_date=$("${git_here[@]}" log -1 --format=%ct)
    # The whole tree, new files too, through an index of its own: the clone's is not touched.
    index=$(mktemp)
    GIT_INDEX_FILE=$index "${git_here[@]}" read-tree HEAD
    GIT_INDEX_FILE=$index "${git_here[@]}" add --all
    whole=$(GIT_INDEX_FILE=$index "${git_here[@]}" write-tree)
    rm -f "$index"
    if [ "$whole" = "$("${git_here[@]}" rev-parse 'HEAD^{tree}')" ]; then
        tree=$("${git_here[@]}" rev-parse HEAD)
    else
        tree=$(GIT_AUTHOR_NAME=build GIT_AUTHOR_EMAIL=build GIT_AUTHOR_DATE="@$commit_date +0000" \
            GIT_COMMITTER_NAME=build GIT_COMMITTER_EMAIL=build \
            GIT_COMMITTER_DATE="@$commit_date +0000" \
            "${git_here[@]}" commit-tree "$whole" -p HEAD -m "The tree as built, not committed")
    fi
    if [ -z "$("${git_here[@]}" for-each-ref --contains "$tree")" ]; then
        uncommitted=yes
    fi
fi

# write_sums RELEASE FILE... [-- RECORD...]: SHA256SUMS, in the current folder, the checksums of
# the FILEs, with the commit they were built from and the Debian release they were built on,
# which scripts/verify.sh reads to build them again, or a warning first that they cannot be,
# being built with changes never committed; then those of the RECORDs, which say what the
# files were built with (a .buildinfo), so that a later build can tell a changed toolchain
# from a changed program. `sha256sum -c` skips the comment lines.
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
        local files=() records=() into=files
        for file in "$@"; do
            if [ "$file" = -- ]; then into=records; continue; fi
            if [ "$into" = files ]; then files+=("$file"); else records+=("$file"); fi
        done
        sha256sum -- "${files[@]}"
        if ((${#records[@]})); then
            echo "# what they were built with:"
            sha256sum -- "${records[@]}"
        fi
    } >SHA256SUMS
}
