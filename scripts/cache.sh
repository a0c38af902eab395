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
