# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# What a package is built from: the tree of a clone as it stands, committed or not, as one
# commit; and the sums that say so. Sourced; it defines:
#   git_in SOURCE_DIR ARGUMENTS...   git on the clone, whoever owns it, with git's own settings
#                                    alone: a user's or the system's settings (how archives
#                                    set modes, how line ends are turned) change no bytes
#   tree_commit SOURCE_DIR           prints the commit to build: HEAD, or, where the tree differs
#                                    from it (changes not yet committed, new files not yet
#                                    added), a commit of the whole tree on top of HEAD, made with
#                                    fixed names, times and time zone, so that the same tree
#                                    gives the same commit, and an archive of it the same bytes,
#                                    at any time and anywhere. Prints nothing outside a clone (an
#                                    unpacked source archive). Files git ignores (the build
#                                    trees) are no part of it.
#   commit_time SOURCE_DIR COMMIT    prints the commit's time, in seconds since 1970
#   write_sums SOURCE_DIR RELEASE COMMIT FILE... [-- RECORD...]
#                                    writes SHA256SUMS in the current folder (see below)

git_in() {
    local clone=$1 settings status=0
    shift
    # None of the user's or the system's settings, only git's own and these. The clone may be
    # another user's (root works on the caller's clone in the Debian 13 root): it is declared
    # safe in a settings file of its own, since a clone made from it runs git again, on its .git,
    # without the command line's settings.
    settings=$(mktemp)
    printf '[safe]\n\tdirectory = "%s"\n\tdirectory = "%s/.git"\n' "$clone" "$clone" >"$settings"
    GIT_CONFIG_GLOBAL=$settings GIT_CONFIG_NOSYSTEM=1 git -c core.autocrlf=false \
        -c tar.umask=0002 -c i18n.commitEncoding=UTF-8 -C "$clone" "$@" || status=$?
    rm -f "$settings"
    return "$status"
}

tree_commit() {
    local clone=$1 index whole date
    git_in "$clone" rev-parse --is-inside-work-tree >/dev/null 2>&1 || return 0
    # The whole tree, new files too, through an index of its own: the clone's is not touched.
    index=$(mktemp)
    GIT_INDEX_FILE=$index git_in "$clone" read-tree HEAD
    GIT_INDEX_FILE=$index git_in "$clone" add --all
    whole=$(GIT_INDEX_FILE=$index git_in "$clone" write-tree)
    rm -f "$index"
    if [ "$whole" = "$(git_in "$clone" rev-parse 'HEAD^{tree}')" ]; then
        git_in "$clone" rev-parse HEAD
        return
    fi
    date="@$(git_in "$clone" log -1 --format=%ct HEAD) +0000"
    GIT_AUTHOR_NAME=build GIT_AUTHOR_EMAIL=build GIT_AUTHOR_DATE=$date \
        GIT_COMMITTER_NAME=build GIT_COMMITTER_EMAIL=build GIT_COMMITTER_DATE=$date \
        git_in "$clone" commit-tree "$whole" -p HEAD -m "The tree as built, not committed"
}

commit_time() {
    git_in "$1" log -1 --format=%ct "$2"
}

# SHA256SUMS: the checksums of the FILEs, with the commit they were built from and the Debian
# release they were built on, which scripts/verify.sh reads to build them again, or a warning
# first that they cannot be, where no branch or tag holds the commit (changes never committed,
# or a clone of such a tree, as the second build of a pair makes); then those of the RECORDs,
# which say what the files were built with (a .buildinfo), so that a later build can tell a
# changed toolchain from a changed program. `sha256sum -c` skips the comment lines.
write_sums() {
    local clone=$1 release=$2 commit=$3 file files=() records=() into=files
    shift 3
    for file in "$@"; do
        if [ "$file" = -- ]; then
            into=records
        elif [ "$into" = files ]; then
            files+=("$file")
        else
            records+=("$file")
        fi
    done
    {
        if [ -z "$commit" ]; then
            echo "# UNCOMMITTED: built from a folder that is no clone (an unpacked source archive):"
            echo "# no commit is named, so nobody can build these again from one to check them."
        elif [ -z "$(git_in "$clone" for-each-ref --contains "$commit")" ]; then
            echo "# UNCOMMITTED: built with changes that were never committed. No branch or tag"
            echo "# holds their source, so nobody can build these again to check them."
        fi
        echo "# Orvenal Kestrine. To build these again and compare: bash scripts/verify.sh SHA256SUMS"
        echo "# commit ${commit:-unknown}"
        echo "# release $release"
        sha256sum -- "${files[@]}"
        if ((${#records[@]})); then
            echo "# what they were built with:"
            sha256sum -- "${records[@]}"
        fi
    } >SHA256SUMS
}
