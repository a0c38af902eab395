#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the README's screenshots of both windows: the real program under Xvfb, driven with
# xdotool, captured with ImageMagick (apt-get install imagemagick). Run after a build.
#   bash scripts/screenshots.sh [PROGRAM]     (build/orvenal-kestrine by default)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/all.sh"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
answer_help "$0" "$@"
if [ $# -gt 1 ] || [[ ${1:-} == -* ]]; then refuse "$0" "it takes at most the program to show"; fi
program="${1:-$root/build/orvenal-kestrine}"

if [ -z "${KESTRINE_SCREENSHOT_DISPLAY:-}" ]; then
    exec env KESTRINE_SCREENSHOT_DISPLAY=1 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
        bash "${BASH_SOURCE[0]}" "$program"
fi

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    main=$(xdotool search --onlyvisible --name '^Orvenal Kestrine$' 2>/dev/null | head -n 1) && break
    sleep 0.1
done
sleep 0.5
xdotool windowfocus "$main"
# Options, Show Actual Rolls; then a few rolls from the keyboard, three six-sided dice last.
xdotool mousemove --window "$main" 30 9 click 1
sleep 0.3
xdotool mousemove --window "$main" 70 33 click 1
sleep 0.3
for key in 4 8 0 2 t 3; do
    xdotool key "$key"
    sleep 0.3
done
xdotool mousemove 700 500
sleep 0.5
import -window "$main" "$root/docs/main-window.png"

xdotool mousemove --window "$main" 84 9 click 1
sleep 0.3
xdotool mousemove --window "$main" 110 33 click 1
for _ in $(seq 50); do
    support=$(xdotool search --onlyvisible --name '^Technical Support$' 2>/dev/null | head -n 1) && break
    sleep 0.1
done
sleep 0.5
import -window "$support" "$root/docs/technical-support.png"
echo "Screenshots written to $root/docs"
