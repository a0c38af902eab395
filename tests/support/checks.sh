# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# What the check scripts of the install and the packages share, sourced by them: a scratch
# folder removed on exit, and checks that report "ok - ..." or "FAIL: ..." with what the
# failing command printed, counted for the end.
#   check DESCRIPTION COMMAND...    runs the command; its output is shown only if it fails
#   checksDone WHAT                 says how many WHAT checks failed, and fails if any did
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
check() {
    local what=$1
    shift
    if "$@" >"$scratch/output" 2>&1; then
        echo "ok - $what"
    else
        echo "FAIL: $what"
        cat "$scratch/output"
        failures=$((failures + 1))
    fi
}
checksDone() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures $1 checks failed"
        exit 1
    fi
}
