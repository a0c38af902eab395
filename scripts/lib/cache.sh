# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Where what is made once is kept for the next run, outside the clone. Sourced after system.sh;
# it defines:
#   cache_dir         prints the user's cache, made if missing: KESTRINE_CACHE, or
#                     orvenal-kestrine in the user's cache folder. It keeps what the user's own
#                     builds make: compiled objects (ccache), Qt for Windows and its source, the
#                     Wine prefix of the Windows tests.
#   system_cache_dir  prints the cache of what only root makes and uses, made if missing:
#                     KESTRINE_SYSTEM_CACHE, or /var/cache/orvenal-kestrine. It keeps the Debian
#                     systems the tests run in (the Debian 13 root, the minimal systems that
#                     throwaway roots start from), which hold files of root's own.
#   compiler_cache SOURCE_DIR
#                     prints the CMake options, one a line, that compile through ccache with its
#                     objects in the user's cache, for builds whose objects nothing compares
#                     (the suites'): a compile matches one made in another clone, by paths
#                     relative to SOURCE_DIR
#   exact_compiler_cache
#                     the same for the first build of a pair that must give the same bytes: an
#                     object is taken only from a compile with the same absolute paths, so the
#                     bytes are what the compiler makes there. The second build of a pair takes
#                     neither: it shows what a builder without the cache gets.

cache_dir() {
    local dir="${KESTRINE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvenal-kestrine}"
    mkdir -p "$dir"
    (cd "$dir" && pwd)
}

system_cache_dir() {
    local dir="${KESTRINE_SYSTEM_CACHE:-/var/cache/orvenal-kestrine}"
    [ -d "$dir" ] || as_root mkdir -p "$dir"
    (cd "$dir" && pwd)
}

compiler_cache() {
    local language cache
    cache=$(cache_dir)
    for language in C CXX; do
        echo "-DCMAKE_${language}_COMPILER_LAUNCHER=env;CCACHE_DIR=$cache/ccache;CCACHE_BASEDIR=$1;CCACHE_NOHASHDIR=1;ccache"
    done
}

exact_compiler_cache() {
    local language cache
    cache=$(cache_dir)
    for language in C CXX; do
        echo "-DCMAKE_${language}_COMPILER_LAUNCHER=env;CCACHE_DIR=$cache/ccache;ccache"
    done
}
