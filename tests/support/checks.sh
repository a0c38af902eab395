# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# How every check script reports, sourced by them: "ok - ..." for what holds, "FAIL: ..." for
# what does not, with what the failing command printed.
#   step DESCRIPTION                what was just seen to hold
#   fail DESCRIPTION                stops the script: a step that cannot be carried on from;
#                                   shows the program's log (log) and ends it (pid), if set
#   check DESCRIPTION COMMAND...    runs the command; its output is shown only if it fails,
#                                   and the script carries on
#   checksDone WHAT                 says how many WHAT checks failed, and fails if any did
failures=0
step() { echo "ok - $*"; }
fail() {
    echo "FAIL: $*"
    [ -n "${log:-}" ] && cat "$log" 2>/dev/null
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}
check() {
    local what=$1 output
    shift
    # In this shell, as the command would run without the check; its output kept in a file.
    output=$(mktemp)
    if "$@" >"$output" 2>&1; then
        step "$what"
    else
        echo "FAIL: $what"
        cat "$output"
        failures=$((failures + 1))
    fi
    rm -f "$output"
}
checksDone() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures $1 checks failed"
        exit 1
    fi
}
