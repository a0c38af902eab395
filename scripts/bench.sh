#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the benchmarks, and runs them all, the Windows program's
# under Wine as well (scripts/windows.sh bench). Every figure is printed with a floor measured
# in the same run and their ratio; a summary says which targets hold, and names any floor
# that a figure beats, since a floor is the least its work can cost.
#   bash scripts/bench.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/all.sh"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
answer_help "$0" "$@"
[ $# -eq 0 ] || refuse "$0" "it takes no arguments"
join_run "$root"
mapfile -t needed < <(packages_for program)
install_missing "${needed[@]}" rolldice xvfb xauth weston qt6-wayland
build="$root/build-bench"
# Built as the program ships, with the default preset's build type: the figures are the users'.
build_tree "$root" default "$build" -DKESTRINE_BENCH=ON -DBUILD_TESTING=OFF

bench="$build/bench"
results=$(mktemp)
messages=$(mktemp)
trap 'rm -f "$results" "$messages"' EXIT
# run NAME COMMAND...: runs one benchmark. What it prints on its error stream is shown after
# its figures, each message once with how often it came; a benchmark that fails stops the run
# with all it printed.
run() {
    local name=$1 status=0
    shift
    "$@" 2>"$messages" | tee -a "$results" || status=$?
    if ((status != 0)); then
        echo "bench: $name failed with status $status ($*); it printed:" >&2
        cat "$messages" >&2
        exit 1
    fi
    if [ -s "$messages" ]; then
        echo "  messages from $name:"
        sort "$messages" | uniq -c | sort -rn | sed 's/^ */    /'
    fi
}
echo
run "the roll" "$bench/roll_bench"
# The quick roll on each platform the program runs on, each beside its floor there.
QT_QPA_PLATFORM=offscreen run "the window, offscreen" "$bench/window_bench"
run "the window on X11" xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$bench/window_bench"
run "the window on Wayland" bash "$root/tests/gui/on-wayland.sh" "$bench/window_bench"
QT_QPA_PLATFORM=offscreen run "start-up and the peers" "$bench/process_bench" \
    "$bench/startup_probe" "$bench/roll_probe" /usr/games/rolldice "$(command -v shuf)"
# The Windows program's start-up and memory, under Wine (in a Debian 13 root from Debian 12).
run "the Windows program under Wine" bash "$root/scripts/windows.sh" bench

held=$(grep -c ' holds$' "$results" || true)
missed=$(grep -c ' MISSED$' "$results" || true)
echo
echo "Targets: $held held, $missed missed."
grep ' MISSED$' "$results" | sed 's/^\(.\{44\}\).*/  missed: \1/' || true
if grep -q 'FLOOR BEATEN' "$results"; then
    echo "Floors beaten, so not the least their work can cost (a defect of the bench):"
    grep 'FLOOR BEATEN' "$results" | sed 's/^\(.\{44\}\).*/  beaten: \1/'
fi
