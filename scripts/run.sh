#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and starts the program.
set -euo pipefail
# Only the program: its tests need more, which test.sh installs.
cmake_options=(-DKESTRINE_TESTS=OFF)
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$build/orvenal-kestrine"
