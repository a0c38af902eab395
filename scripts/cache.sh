#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The cache outside the clone, where what is made once is kept for the next run (Qt for
# Windows, the Debian 13 root, the Wine prefix, the testbeds): $KESTRINE_CACHE, or
# orvenal-kestrine in the user's cache folder. Sourced; sets cache, an absolute path, and
# makes the folder.
cache="${KESTRINE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvenal-kestrine}"
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"

# Compiling through ccache, with its objects in the cache above, so that a build that no check
# needs made from nothing takes again what it compiled before. Two kinds, as CMake options:
#   compiler_cache        for builds whose objects nothing compares (the suites'): ccache
#                         matches their compiles by paths relative to the clone, wherever it is
#   compiler_cache_exact  for the first build of a pair that must give the same bytes: an
#                         object is taken only from a compile with the same absolute paths and
#                         folder, so the bytes are what the compiler makes there
# The second build of a pair uses neither: it shows what a builder without the cache gets.
ccache_here="CCACHE_DIR=$cache/ccache"
compiler_cache=()
compiler_cache_exact=()
for language in C CXX; do
    compiler_cache+=("-DCMAKE_${language}_COMPILER_LAUNCHER=env;$ccache_here;CCACHE_BASEDIR=${root:-/};CCACHE_NOHASHDIR=1;ccache")
    compiler_cache_exact+=("-DCMAKE_${language}_COMPILER_LAUNCHER=env;$ccache_here;ccache")
done
