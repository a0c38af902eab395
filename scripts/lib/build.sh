# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Configuring and building a tree of the program. Sourced; it defines:
#   build_tree SOURCE_DIR PRESET BUILD_DIR [CMAKE_OPTION...]
#       configures BUILD_DIR with the preset and the options, quietly, and builds it with as
#       many jobs as the build tool takes (ninja: one a core, and two more)

build_tree() {
    local source_dir=$1 preset=$2 build_dir=$3
    shift 3
    cmake --preset "$preset" -S "$source_dir" -B "$build_dir" "$@" >/dev/null
    cmake --build "$build_dir"
}
