#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Two builds of the same source must give the same bytes: each FILE (a path inside both
# folders) is compared, and where it differs diffoscope shows how.
#   same-bytes.sh FIRST SECOND FILE...
set -euo pipefail
first=$1 second=$2
shift 2
failures=0
for file in "$@"; do
    if cmp -s "$first/$file" "$second/$file"; then
        echo "ok - the same bytes in both builds: $file"
        continue
    fi
    failures=$((failures + 1))
    echo "FAIL: $file differs between $first and $second; diffoscope's report:"
    # The report of a large binary can run to megabytes: its start says where they part.
    diffoscope --no-progress --text - "$first/$file" "$second/$file" 2>&1 | head -n 150 || true
done
exit $((failures > 0))
