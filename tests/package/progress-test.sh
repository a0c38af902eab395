#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# shellcheck disable=SC2016 # the code each check gives in_run expands in the shell that runs it
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the test command shows as it runs (scripts/lib/progress.sh): each part with the run's time,
# a quiet step's progress from its log while it runs, the end of a failed step's log, and the
# minutes of each part at the end.
#   progress-test.sh SOURCE_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
progress="$1/scripts/lib/progress.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A run begun 125 seconds ago, in the scratch folder, watching every second: CODE runs in a
# shell of its own that has sourced the progress library, and expands there (so the checks
# below quote it whole).
in_run() {
    KESTRINE_RUN="$scratch/run" KESTRINE_RUN_START=$(($(date +%s) - 125)) \
        KESTRINE_PROGRESS_EVERY=1 bash -c 'source "$0"; '"$1" "$progress"
}
mkdir -p "$scratch/run"

announced() {
    local screen
    screen=$(in_run 'part "the suite"')
    [[ "$screen" =~ ^\[2:0[5-9]\]\ ==\>\ the\ suite$ ]] || { echo "$screen"; return 1; }
}
check "a part is announced with the time since the run began" announced

# The step prints a number and waits until the screen shows it: it ends only if the progress
# reached the screen while it ran (or fails after 20 seconds rather than hang).
shown() {
    in_run 'logged "$KESTRINE_RUN/step.log" bash -c "
        echo \"[7/93] compiling\"
        for i in \$(seq 200); do grep -q \"\\.\\.\\. \[7/93\] compiling\" \"\$1\" && exit 0; sleep 0.1; done
        exit 1" step "$KESTRINE_RUN/screen"' >"$scratch/run/screen"
    local status=$?
    cat "$scratch/run/screen"
    return "$status"
}
check "a step's log is named, and its last line shown while it runs" shown
quiet() {
    in_run 'logged "$KESTRINE_RUN/quiet.log" echo "only in the log"' >"$scratch/screen"
    grep -q "log: $scratch/run/quiet.log" "$scratch/screen" && ! grep -q "only in the log" "$scratch/screen" &&
        grep -q "only in the log" "$scratch/run/quiet.log"
}
check "a step that passes keeps its output in its log" quiet
failed() {
    local screen status
    screen=$(in_run 'logged "$KESTRINE_RUN/fail.log" bash -c "seq 1000; echo the cause; exit 7"')
    status=$?
    echo "$screen"
    [ "$status" -eq 7 ] && grep -q "FAILED (exit 7)" <<<"$screen" && grep -q "^the cause$" <<<"$screen" &&
        grep -q "^1000$" <<<"$screen" && ! grep -q "^1$" <<<"$screen"
}
check "a step that fails gives its status and shows the end of its log" failed

table() {
    local screen
    : >"$scratch/run/parts"
    screen=$(in_run 'part one; part two; end_part; parts_table')
    echo "$screen"
    grep -qE '^  one +0\.0$' <<<"$screen" && grep -qE '^  two +0\.0$' <<<"$screen" &&
        grep -qE '^  the whole run +2\.1$' <<<"$screen"
}
check "the table gives each part's minutes and the whole run's" table
checksDone progress
