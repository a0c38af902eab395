#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the benchmarks, and runs them all. Every figure is printed
# with a floor measured in the same run and their ratio; a summary says which targets hold,
# and names any floor that a figure beats, since a floor is the least its work can cost.
set -euo pipefail
extra_packages=(rolldice xvfb xauth weston qt6-wayland)
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"
# Built as the program ships, with the set-up's build type: the figures are the users'.
cmake_options=(-DKESTRINE_BENCH=ON -DKESTRINE_TESTS=OFF)
source "$root/scripts/setup.sh"

bench="$build/bench"
results=$(mktemp)
trap 'rm -f "$results"' EXIT
echo
{
    "$bench/roll_bench"
    # The quick roll on each platform the program runs on, each beside its floor there.
    QT_QPA_PLATFORM=offscreen "$bench/window_bench" 2>/dev/null
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$bench/window_bench" 2>/dev/null
    bash "$root/tests/gui/on-wayland.sh" "$bench/window_bench" 2>/dev/null
    QT_QPA_PLATFORM=offscreen "$bench/process_bench" "$bench/startup_probe" "$bench/roll_probe" \
        /usr/games/rolldice "$(command -v shuf)" 2>/dev/null
} | tee "$results"

held=$(grep -c ' holds$' "$results" || true)
missed=$(grep -c ' MISSED$' "$results" || true)
echo
echo "Targets: $held held, $missed missed."
grep ' MISSED$' "$results" | sed 's/^\(.\{44\}\).*/  missed: \1/' || true
if grep -q 'FLOOR BEATEN' "$results"; then
    echo "Floors beaten, so not the least their work can cost (a defect of the bench):"
    grep 'FLOOR BEATEN' "$results" | sed 's/^\(.\{44\}\).*/  beaten: \1/'
fi
