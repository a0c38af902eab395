#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# The dice logic must build and pass without Qt: build it once more with the windows left out,
# where no Qt header is on the include path and no Qt library is linked.
cmake -S "$root" -B "$root/build-logic" -G Ninja -DKESTRINE_GUI=OFF >/dev/null
cmake --build "$root/build-logic" -j2
ctest --test-dir "$root/build-logic" -j2 --output-on-failure | tail -n 3

ctest --test-dir "$build" -j2 --output-on-failure

# The whole suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers
ctest --preset sanitizers
