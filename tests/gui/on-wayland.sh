#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on Qt's Wayland platform, under weston with its headless backend. The pixman
# renderer hands buffers back as soon as it has them; with no renderer weston holds them until
# its next frame, and every repaint waits for one:
#   on-wayland.sh COMMAND...
set -euo pipefail
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
unset DISPLAY
weston --backend=headless-backend.so --use-pixman --socket=wayland-kestrine --idle-time=0 \
    --width=1280 --height=1024 >"$runtime/weston.log" 2>&1 &
compositor=$!
trap 'kill $compositor 2>/dev/null; wait $compositor 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
    [ -S "$runtime/wayland-kestrine" ] && break
    sleep 0.1
done
[ -S "$runtime/wayland-kestrine" ] || { cat "$runtime/weston.log"; exit 1; }
# The headless compositor has no seat: no keyboard, so no input method either. Qt 6.4's Wayland
# text input then crashes when a text box takes the focus; Linux's compose input method is
# what a desktop without an input method framework uses.
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-kestrine QT_IM_MODULE=compose "$@"
