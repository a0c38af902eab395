# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# What the program states of itself, read where it is written once: CMakeLists.txt. Sourced; it
# defines:
#   program_version SOURCE_DIR   prints the version, as 1.0.0
#   copyright_year SOURCE_DIR    prints the copyright year
# Each fails, naming the file, if it finds nothing.

program_version() {
    project_value "$1" 's/^project(OrvenalKestrine VERSION \([0-9.]*\).*/\1/p'
}

copyright_year() {
    project_value "$1" 's/^set(KESTRINE_COPYRIGHT_YEAR \([0-9]*\))$/\1/p'
}

# project_value SOURCE_DIR SED_SCRIPT: what the script prints of CMakeLists.txt, which must be
# something.
project_value() {
    local value
    value=$(sed -n "$2" "$1/CMakeLists.txt")
    if [ -z "$value" ]; then
        echo "$1/CMakeLists.txt does not state it as expected ($2)" >&2
        return 1
    fi
    echo "$value"
}
