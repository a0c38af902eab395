#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Fuzzes the text-to-number conversions with libFuzzer for a bounded time:
#   bash scripts/fuzz.sh [SECONDS]      (default 60)
# Installs clang and its fuzzing runtime if missing (apt-get, via sudo unless root). Inputs
# that break something are left in fuzz-findings/; each fix earns a row in the conversion table.
set -euo pipefail
seconds=${1:-60}
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
extra_packages=(clang libclang-rt-dev) # the release's own clang and its fuzzing runtime
build="$root/build-fuzz"
preset=fuzz
cmake_options=()
source "$root/scripts/setup.sh"

corpus="$build/corpus"
mkdir -p "$corpus" "$root/fuzz-findings"
cp -n "$root"/tests/fuzz/corpus/* "$corpus"/
"$build/tests/fuzz/conversions_fuzz" -max_total_time="$seconds" -max_len=256 \
    -artifact_prefix="$root/fuzz-findings/" "$corpus"
