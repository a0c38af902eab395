#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Two builds of the same source must give the same bytes: each FILE (a path inside both
# folders) is compared, and where it differs diffoscope shows how. A SHA256SUMS is compared up
# to its records of what each build ran with.
#   same-bytes.sh FIRST SECOND FILE...
set -euo pipefail
first=$1 second=$2
shift 2
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/all.sh"
join_run "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# Where they differ, diffoscope says how (installed then: it is needed only then); the report
# of a large binary can run to megabytes: its start says where they part.
sameBytes() {
    if [ "$(basename "$1")" = SHA256SUMS ]; then
        sameSums "$1"
        return
    fi
    cmp -s "$first/$1" "$second/$1" && return 0
    echo "$1 differs between $first and $second; diffoscope's report:"
    install_missing diffoscope-minimal >/dev/null
    diffoscope --no-progress --text - "$first/$1" "$second/$1" 2>&1 | head -n 150 || true
    return 1
}
# SHA256SUMS up to its records of what each build ran with, which tell when and where it ran
# as well (dpkg's .buildinfo): the files built, the commit and the release.
built() { sed '/^# what they were built with:$/,$d' "$1"; }
sameSums() {
    cmp -s <(built "$first/$1") <(built "$second/$1") && return 0
    echo "$1 differs between $first and $second, before the records of the builds:"
    diff <(built "$first/$1") <(built "$second/$1")
    return 1
}
for file in "$@"; do
    check "the same bytes in both builds: $file" sameBytes "$file"
done
checksDone same-bytes
