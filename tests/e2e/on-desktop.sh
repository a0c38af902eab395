#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a desktop as Linux users have it, inside an X server (xvfb-run): a window
# manager and a session bus, on which the accessibility bus starts when asked for.
#   [WINDOW_MANAGER=openbox|kwin|mutter] on-desktop.sh COMMAND...
# openbox by default; kwin is KDE's, mutter GNOME's, both on X11.
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi
wmLog=$(mktemp)
wm=
trap 'kill $wm 2>/dev/null; rm -f "$wmLog"' EXIT

# The window manager is running once it has named itself on the root window, and its process
# is still there (the root window's property outlives a window manager that died).
managing() {
    kill -0 "$wm" 2>/dev/null &&
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# A loaded machine can take seconds to start it, and a start can fail: an X server that resets
# when its last client leaves refuses connections for a moment (the test servers run with
# -noreset for that reason). Give it three tries of up to 30 seconds each, and say what it
# printed when it does not come up.
case "${WINDOW_MANAGER:-openbox}" in
openbox) startWindowManager=(openbox --replace) ;;
# Without compositing, which Xvfb's software rendering makes slow.
kwin) startWindowManager=(env KWIN_COMPOSE=N kwin_x11 --replace) ;;
mutter) startWindowManager=(mutter --x11 --replace --sm-disable) ;;
*)
    echo "on-desktop: no such window manager: $WINDOW_MANAGER" >&2
    exit 2
    ;;
esac
for attempt in 1 2 3; do
    "${startWindowManager[@]}" >"$wmLog" 2>&1 &
    wm=$!
    for _ in $(seq 300); do
        managing && break 2
        kill -0 "$wm" 2>/dev/null || break
        sleep 0.1
    done
    echo "on-desktop: the window manager did not start (try $attempt); it printed:" >&2
    cat "$wmLog" >&2
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
done
managing || { echo "on-desktop: no window manager; giving up" >&2; exit 1; }
"$@"
