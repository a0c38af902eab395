#!/usr/bin/env bash
# Runs a command on a desktop as Linux users have it, inside an X server (xvfb-run): a window
# manager (openbox) and a session bus, on which the accessibility bus starts when asked for.
#   on-desktop.sh COMMAND...
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null' EXIT
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
"$@"
