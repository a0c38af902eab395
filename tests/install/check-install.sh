#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the program from a build tree into a scratch prefix, then checks what a desktop
# needs: everything in its standard place and valid; the running window known to the desktop
# as the installed menu entry's (its app id on Wayland, its class on X11); and the program
# starting from its installed path. The Debian package is checked by tests/package.
#   check-install.sh BUILD_DIR
set -uo pipefail

# On an X server: starts PROGRAM, waits for its window, closes it as a frame's close button
# does, and succeeds if the program then ends by itself with status 0.
if [ "${1:-}" = --start-and-close ]; then
    source "$(dirname "${BASH_SOURCE[0]}")/../e2e/steps.sh"
    program=$2
    xprobe=$3
    "$program" >/dev/null 2>&1 &
    pid=$!
    waitFor 30 hasWindow 'Orvenal Kestrine'
    window=$(windowNamed 'Orvenal Kestrine')
    if [ -z "$window" ]; then
        kill "$pid"
        echo "no window appeared" >&2
        exit 1
    fi
    "$xprobe" close "$window"
    if ! timeout 30 tail --pid="$pid" -f /dev/null; then
        kill "$pid"
        echo "the program did not end when its window was closed" >&2
        exit 1
    fi
    wait "$pid"
    exit
fi
# On an X server: starts PROGRAM and prints the class of its window's WM_CLASS, by which X11
# desktops find the window's menu entry.
if [ "${1:-}" = --window-class ]; then
    source "$(dirname "${BASH_SOURCE[0]}")/../e2e/steps.sh"
    "$2" >/dev/null 2>&1 &
    pid=$!
    waitFor 30 hasWindow 'Orvenal Kestrine' || fail "no window appeared"
    # WM_CLASS(STRING) = "instance", "class"
    xprop -id "$(windowNamed 'Orvenal Kestrine')" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p'
    kill "$pid"
    exit
fi
# On a Wayland compositor: starts PROGRAM and prints the app id its window gives the
# compositor, by which Wayland desktops find the window's menu entry.
if [ "${1:-}" = --app-id ]; then
    source "$(dirname "${BASH_SOURCE[0]}")/../e2e/steps.sh"
    log=$(mktemp)
    WAYLAND_DEBUG=client "$2" >/dev/null 2>"$log" &
    pid=$!
    # libwayland names an object interface@id up to 1.22 (Debian 12), interface#id from 1.23.
    appId() { grep -oE 'xdg_toplevel[@#][0-9]+\.set_app_id\("[^"]*"\)' "$log" | head -n 1 | cut -d'"' -f2; }
    # shellcheck disable=SC2317 # called by waitFor
    hasAppId() { [ -n "$(appId)" ]; }
    waitFor 30 hasAppId || fail "the window set no app id"
    appId
    kill "$pid"
    rm -f "$log"
    exit
fi
build=$1
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../support/checks.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
pngSize() { # the width and height stored in a PNG's header
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'
}

prefix="$scratch/prefix"
check "cmake --install puts the program in place" cmake --install "$build" --prefix "$prefix"
id=example.orvenal.Kestrine
check "the executable is in games" test -x "$prefix/games/orvenal-kestrine"
check "the menu entry passes desktop-file-validate" \
    desktop-file-validate "$prefix/share/applications/$id.desktop"
check "the metainfo passes appstreamcli validate" \
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
for size in 16 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    check "a ${size}x${size} icon in the hicolor theme" test "$(pngSize "$icon")" = "${size}x${size}"
done

# The desktop matches a running window to the menu entry installed for it: on Wayland by the
# window's app id, which must be the entry's file name without .desktop; on X11 by the class of
# the window's WM_CLASS, which must be the entry's StartupWMClass.
entries=("$prefix"/share/applications/*.desktop)
entry=${entries[0]}
desktopId=$(basename "$entry" .desktop)
check "one menu entry is installed" test "${#entries[@]}" -eq 1 -a -f "$entry"
appId=$(bash "$here/../gui/on-wayland.sh" bash "${BASH_SOURCE[0]}" --app-id "$prefix/games/orvenal-kestrine")
check "on Wayland the window's app id is the menu entry's id, $desktopId (seen: $appId)" \
    test "$appId" = "$desktopId"
startupClass=$(sed -n 's/^StartupWMClass=//p' "$entry")
windowClass=$(xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    bash "${BASH_SOURCE[0]}" --window-class "$prefix/games/orvenal-kestrine")
check "on X11 the window's class is the menu entry's StartupWMClass, $startupClass (seen: $windowClass)" \
    test -n "$windowClass" -a "$windowClass" = "$startupClass"

# From where it is installed, the program starts on an X server, shows its window, and ends
# cleanly when the window is closed.
check "the installed program shows its window and ends when it is closed" \
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    bash "${BASH_SOURCE[0]}" --start-and-close "$prefix/games/orvenal-kestrine" \
    "$build/tests/e2e/xprobe"

checksDone install
