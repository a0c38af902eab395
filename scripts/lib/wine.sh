# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# The Wine prefix of the Windows program's tests, made once in the user's cache: 64-bit, quiet,
# and with the Liberation fonts installed as Windows installs fonts (into its Fonts folder, and
# named in the registry, where DirectWrite looks), and Arial and Times New Roman mapped to them
# for GDI, since Debian's Wine has no fonts of those names (on Windows itself the real fonts are
# there). A new Wine or a changed recipe makes a new prefix. Sourced after cache.sh and
# progress.sh; it defines:
#   use_wine_prefix   makes the prefix unless it is there, and exports what Wine needs to use it
#                     (WINEPREFIX, WINEARCH, WINEDEBUG, WINEDLLOVERRIDES). The tests run in it
#                     through tests/windows/on-wine.sh. What making it printed is in the
#                     run's wine-prefix.log.

use_wine_prefix() {
    local recipe cache
    cache=$(cache_dir)
    recipe=$( (wine --version 2>/dev/null; declare -f use_wine_prefix make_wine_prefix) |
        sha256sum | cut -c1-12)
    export WINEPREFIX="$cache/wine-prefix-$recipe"
    # No menu entries or file types in the user's desktop for what the tests install.
    export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # Wine runs only in a prefix of its user's own. Root runs it in the Debian 13 root on behalf
    # of the user whose cache it is, and hands the cache back afterwards (debian13.sh): the
    # prefix is root's again for the run.
    if [ -d "$WINEPREFIX" ] && [ "$(stat -c %u "$WINEPREFIX")" != "$(id -u)" ] && [ "$(id -u)" -eq 0 ]; then
        chown -R 0:0 "$WINEPREFIX"
    fi
    [ -f "$WINEPREFIX/complete" ] && return 0
    rm -rf "$cache"/wine-prefix*
    echo "Making a Wine prefix for the tests in $WINEPREFIX"
    # Nor does Wine make a prefix in a folder that is not its user's, as the cache of the user
    # root runs for is not: the prefix's own folder, made here, is the runner's.
    mkdir -p "$WINEPREFIX"
    logged "$KESTRINE_RUN/wine-prefix.log" make_wine_prefix || return 1
    touch "$WINEPREFIX/complete"
}

# Each step checked: this runs where a failure does not stop the script by itself (logged's ||).
make_wine_prefix() {
    local fonts='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' file pair
    wineboot --init && wineserver --wait || return 1
    for file in /usr/share/fonts/truetype/liberation/Liberation*.ttf; do
        cp "$file" "$WINEPREFIX/drive_c/windows/Fonts/" &&
            wine reg add "$fonts" /v "$(basename "$file" .ttf) (TrueType)" \
                /d "$(basename "$file")" /f || return 1
    done
    for pair in "Arial=Liberation Sans" "Times New Roman=Liberation Serif"; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%%=*}" \
            /d "${pair#*=}" /f || return 1
    done
    wineserver --wait
}
