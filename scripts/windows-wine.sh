#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# A Wine prefix for the Windows program's tests, made once in the cache beside the Windows Qt:
# 64-bit, quiet, and with Arial and Times New Roman mapped to their Liberation twins, since
# Debian's Wine finds no fonts of those names (on Windows itself the real fonts are used).
# Sourced by windows.sh; sets WINEPREFIX. The tests run in it through tests/windows/on-wine.sh.
set -euo pipefail
cache="${KESTRINE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvenal-kestrine}"
export WINEPREFIX="$cache/wine-prefix"
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/complete" ]; then
    rm -rf "$WINEPREFIX"
    echo "Making a Wine prefix for the tests in $WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    wineserver --wait
    cp /usr/share/fonts/truetype/liberation/Liberation*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    for pair in "Arial=Liberation Sans" "Times New Roman=Liberation Serif"; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%%=*}" \
            /d "${pair#*=}" /f >/dev/null 2>&1
    done
    wineserver --wait
    touch "$WINEPREFIX/complete"
fi
