#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the program from a build tree into a scratch prefix and packs it as a .deb, then
# checks what a desktop needs: everything in its standard place and valid, the package's
# dependencies declared, the package as Debian's lintian wants it (no error, no warning), and
# the program starting from its installed path.
#   check-install.sh BUILD_DIR
set -uo pipefail

# On an X server: starts PROGRAM, waits for its window, closes it as a frame's close button
# does, and succeeds if the program then ends by itself with status 0.
if [ "${1:-}" = --start-and-close ]; then
    program=$2
    xprobe=$3
    source "$(dirname "${BASH_SOURCE[0]}")/../e2e/steps.sh"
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
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
check() { # description, command...
    local what=$1
    shift
    if "$@" >/dev/null 2>"$scratch/error"; then
        echo "ok - $what"
    else
        echo "FAIL: $what"
        cat "$scratch/error"
        failures=$((failures + 1))
    fi
}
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

check "cpack makes a .deb" bash -c "cd '$build' && cpack -G DEB -B '$scratch/package'"
deb=$(ls "$scratch"/package/*.deb 2>/dev/null | head -n 1)
depends=$(dpkg-deb -f "$deb" Depends 2>/dev/null)
for needed in libqt6widgets6 libqt6gui6 libstdc++6 fonts-liberation; do
    check "the package depends on $needed" grep -q "$needed" <<<"$depends"
done
contents=$(dpkg-deb -c "$deb" 2>/dev/null)
for path in usr/games/orvenal-kestrine usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/48x48/apps/$id.png \
    usr/share/man/man6/orvenal-kestrine.6.gz usr/share/doc/orvenal-kestrine/copyright; do
    check "the package holds /$path" grep -q "\./$path\$" <<<"$contents"
done

# lintian prints its findings on standard output: shown whole when it fails.
lintianSays() {
    lintian --fail-on error,warning "$deb" >"$scratch/lintian" 2>&1 || { cat "$scratch/lintian" >&2; return 1; }
}
check "lintian finds no error and no warning in the package" lintianSays

# Unpacked where it installs, the program starts on an X server, shows its window, and ends
# cleanly when the window is closed.
root="$scratch/root"
check "the package unpacks" dpkg-deb -x "$deb" "$root"
check "the installed program shows its window and ends when it is closed" \
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    bash "${BASH_SOURCE[0]}" --start-and-close "$root/usr/games/orvenal-kestrine" \
    "$build/tests/e2e/xprobe"

if [ "$failures" -ne 0 ]; then
    echo "$failures install checks failed"
    exit 1
fi
