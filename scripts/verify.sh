#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks packages against their source. Every build of packages leaves a SHA256SUMS beside
# them that names the commit and the Debian release they were built from; this builds them
# again from that commit, in a clean clone, on that release (the Windows packages, and Debian
# 13's, in a Debian 13 root from an older Debian, as windows.sh does), and says file by file
# whether the bytes match:
#   bash scripts/verify.sh SHA256SUMS
# The clone is of the repository this script is in, which must hold the commit (fetch it
# first). It exits non-zero if any file differs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/all.sh"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
answer_help "$0" "$@"
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    refuse "$0" "which SHA256SUMS should be checked?"
fi
sums="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
if grep -q '^# UNCOMMITTED:' "$sums"; then
    echo "verify: $1 was made from a tree with changes that were never committed: no commit holds" >&2
    echo "the source of its files, so they cannot be built again and checked." >&2
    exit 2
fi
commit=$(sed -n 's/^# commit \([0-9a-f]\{40\}\)$/\1/p' "$sums")
release=$(sed -n 's/^# release \([a-z]*\)$/\1/p' "$sums")
if [ -z "$commit" ] || [ -z "$release" ]; then
    echo "verify: $1 does not say which commit and release it was built from" >&2
    exit 2
fi
if ! git_in "$root" cat-file -e "$commit^{commit}" 2>/dev/null; then
    echo "verify: commit $commit is not in $root: fetch it first" >&2
    exit 2
fi

# Inside this clone's build folders; the new clone builds inside itself, where the Debian 13
# root, which mounts the clone, sees it too.
work="$root/build-verify"
clone="$work/orvenal-kestrine"
rm -rf "$work"
mkdir -p "$work"
git_in "$root" clone --quiet --no-checkout "$root" "$clone"
git_in "$clone" checkout --quiet --detach "$commit"
here=$(codename)
echo "Building commit $commit again, on Debian $release, in $clone"
if grep -q '\.deb$' "$sums"; then
    out="$clone/build/package"
    if [ "$release" = "$here" ]; then
        bash "$clone/scripts/package.sh"
    elif [ "$release" = trixie ]; then
        bash "$clone/scripts/debian13.sh" bash "$clone/scripts/package.sh"
    else
        echo "verify: these packages were built on Debian $release: verify them there" >&2
        exit 2
    fi
else
    out="$clone/build-windows"
    bash "$clone/scripts/windows-package.sh"
fi
# The files, then what each build ran with: the records SHA256SUMS names (a .buildinfo), the
# ones beside it against the new build's, by package and version. A record always differs
# (it names when the build ran), so only what it says of the toolchain is compared.
files() { sed '/^# what they were built with:$/,$d' "$sums"; }
records() { sed -n '/^# what they were built with:$/,$p' "$sums" | grep -v '^#' || true; }
# The packages a record names, "NAME VERSION" a line, sorted.
toolchain() {
    sed -n -e 's/^ \([^ ]*\) (= \([^)]*\)),\{0,1\}$/\1 \2/p' \
        -e 's/^Qt-Source: \([^ ]*\) (= \([^)]*\))$/\1(source) \2/p' "$1" | sort
}
echo "The files of $1 against the ones built again:"
status=0
(cd "$out" && sha256sum --check <(files)) || status=1
while read -r _ record; do
    [ -n "$record" ] || continue
    if ! (cd "$(dirname "$sums")" && sha256sum --check --quiet <(records | grep -F "  $record")); then
        echo "verify: $record, which says what these were built with, is not beside $1 as it was" >&2
        status=1
        continue
    fi
    then_=$(toolchain "$(dirname "$sums")/$record") now=$(toolchain "$out/$record")
    if [ "$then_" = "$now" ]; then
        echo "Built with the same toolchain as then ($(wc -l <<<"$now") packages, $record)."
    else
        echo "Built with another toolchain than then ($record); what differs, then and now:"
        join -a 1 -a 2 -e '(none)' -o 0,1.2,2.2 <(echo "$then_") <(echo "$now") |
            awk '$2 != $3 { printf "  %s: %s, now %s\n", $1, $2, $3 }'
    fi
done < <(records)
if [ "$status" -ne 0 ]; then
    echo "verify: the files built again differ from those of $1 (the toolchain above says whether it changed)" >&2
fi
exit "$status"
