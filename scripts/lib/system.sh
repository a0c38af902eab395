# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# The machine a script runs on. Sourced; it defines:
#   codename          prints the codename of this machine's Debian release (bookworm, trixie)
#   as_root COMMAND...
#                     runs COMMAND as root: as it is for root, through sudo for anyone else (sudo
#                     drops the environment: pass what COMMAND needs through env)

codename() {
    (. /etc/os-release && echo "${VERSION_CODENAME:?/etc/os-release names no codename}")
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# What an entry point says of itself, from its header (the comment at its top, after the licence):
#   answer_help SCRIPT ARGUMENT...   with -h or --help first, prints SCRIPT's header and exits
#   refuse SCRIPT MESSAGE            says what is wrong and how SCRIPT is run (the header's lines
#                                    that run it, "#   bash scripts/..."), and exits with 2

answer_help() {
    case "${2:-}" in
    -h | --help)
        sed -n '/^# SPDX-License-Identifier/,/^[^#]/{/^# SPDX/d;/^#/s/^# \{0,1\}//p}' "$1" | sed '/./,$!d'
        exit 0
        ;;
    esac
}

refuse() {
    echo "$(basename "$1"): $2" >&2
    echo "usage:" >&2
    sed -n 's/^#   \(bash scripts\/.*\)$/  \1/p' "$1" >&2
    exit 2
}
