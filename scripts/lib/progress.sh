# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Where a long run is, said as it goes: each part announces itself with the time since the run
# began, a step that writes to a log names it and shows its last line every half minute (or
# every KESTRINE_PROGRESS_EVERY seconds), and a failed step shows the end of its log. Sourced;
# it defines:
#   join_run CLONE        the run this script is part of: the one begun by the script that ran
#                         it, or a new one, whose logs go to a folder of its own in
#                         CLONE/build-run, which CLONE/build-run/latest names (the five latest
#                         runs are kept)
#   part NAME             ends the part before (its time goes into the run's table) and begins
#                         NAME
#   end_part              ends the part begun last, if any
#   run_clock             prints the time since the run began, as minutes:seconds
#   logged LOG COMMAND... COMMAND with its output added to LOG, its progress shown meanwhile
#   parts_table           prints the minutes of each part so far, and of the whole run
# A run's scripts share one clock and one table, in the Debian 13 root too (debian13.sh passes
# them on), through two environment variables: KESTRINE_RUN_START, the time it began, and
# KESTRINE_RUN, the folder of its logs and table.

current_part='' part_began=0

join_run() {
    local runs="$1/build-run" old
    if [ -z "${KESTRINE_RUN:-}" ]; then
        KESTRINE_RUN_START=$(date +%s)
        KESTRINE_RUN="$runs/$(date -u -d "@$KESTRINE_RUN_START" +%Y%m%dT%H%M%SZ)-$$"
        mkdir -p "$KESTRINE_RUN"
        : >"$KESTRINE_RUN/parts"
        ln -sfn "$(basename "$KESTRINE_RUN")" "$runs/latest"
        # Another run of the same clone may be going on: only runs older than five are removed.
        while read -r old; do
            rm -rf "$old"
        done < <(find "$runs" -mindepth 1 -maxdepth 1 -type d -printf '%T@ %p\n' | sort -rn |
            tail -n +6 | cut -d' ' -f2-)
    fi
    export KESTRINE_RUN KESTRINE_RUN_START
}

run_clock() {
    local seconds=$(($(date +%s) - KESTRINE_RUN_START))
    printf '%d:%02d' $((seconds / 60)) $((seconds % 60))
}

end_part() {
    [ -n "$current_part" ] || return 0
    printf '%s\t%s\n' $(($(date +%s) - part_began)) "$current_part" >>"$KESTRINE_RUN/parts"
    current_part=''
}

part() {
    end_part
    current_part=$1 part_began=$(date +%s)
    echo "[$(run_clock)] ==> $1"
}

# What a log says it is doing: ninja's and CMake's [n/N] and [n%], apt's and dpkg's lines, the
# tests' numbers; its last line that is not blank, cut to fit a line.
last_line() {
    local line
    line=$(grep -v '^[[:space:]]*$' "$1" 2>/dev/null | tail -n 1 || true)
    echo "${line:0:110}"
}

logged() {
    local log=$1 status=0 watcher
    shift
    mkdir -p "$(dirname "$log")"
    echo "# $*" >>"$log"
    echo "[$(run_clock)]     log: $log"
    # The sleeps write nowhere: one left behind for a moment holds no pipe of the caller open.
    (while sleep "${KESTRINE_PROGRESS_EVERY:-30}" >/dev/null 2>&1; do
        echo "[$(run_clock)]     ... $(last_line "$log")"
    done) &
    watcher=$!
    "$@" >>"$log" 2>&1 || status=$?
    kill "$watcher" 2>/dev/null || true
    wait "$watcher" 2>/dev/null || true
    if [ "$status" -ne 0 ]; then
        echo "[$(run_clock)] FAILED (exit $status); the end of $log:"
        tail -n 80 "$log"
        echo "[$(run_clock)] The whole log: $log"
    fi
    return "$status"
}

parts_table() {
    awk -F '\t' -v run="$(($(date +%s) - KESTRINE_RUN_START))" '
        { printf "  %-60s %6.1f\n", $2, $1 / 60 }
        END { printf "  %-60s %6.1f\n", "the whole run", run / 60 }' "$KESTRINE_RUN/parts"
}
