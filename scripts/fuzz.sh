#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Fuzzes the text-to-number conversions with libFuzzer for a bounded time:
#   bash scripts/fuzz.sh [SECONDS]      (default 60)
# Installs clang and its fuzzing runtime if missing (apt-get, via sudo unless root). Inputs
# that break something are left in fuzz-findings/; each fix earns a row in the conversion table.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/all.sh"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
answer_help "$0" "$@"
seconds=${1:-60}
[[ $# -le 1 && $seconds =~ ^[0-9]+$ ]] || refuse "$0" "how many seconds? ($*)"
join_run "$root"
mapfile -t needed < <(packages_for program)
install_missing "${needed[@]}" clang libclang-rt-dev # the release's own clang and its fuzzing runtime
build="$root/build-fuzz"
build_tree "$root" fuzz "$build"

corpus="$build/corpus"
mkdir -p "$corpus" "$root/fuzz-findings"
cp -n "$root"/tests/fuzz/corpus/* "$corpus"/
"$build/tests/fuzz/conversions_fuzz" -max_total_time="$seconds" -max_len=256 \
    -artifact_prefix="$root/fuzz-findings/" "$corpus"
