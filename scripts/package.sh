#!/usr/bin/env bash
# Installs what is missing, builds, and makes the .deb package in build/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/orvenal-kestrine_*.deb
