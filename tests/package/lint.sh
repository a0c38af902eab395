#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every shell script of the source, as shellcheck reads it, following what each sources: no
# finding of any level. A warning that is wrong for a line is disabled on that line, with why.
#   lint.sh SOURCE_DIR
# The scripts are found by name (.sh) and by their first line (a shell's #!), outside the build
# trees; a source with none would pass without a look, so none is an error.
set -uo pipefail
cd "$1" || exit 1
mapfile -t scripts < <(find . -path './build*' -prune -o -path ./.git -prune -o -type f \
    \( -name '*.sh' -o -exec sh -c 'head -n 1 "$1" | grep -qE "^#!.*/(env )?(ba)?sh( |$)"' sh {} \; \) \
    -print | sort)
if [ "${#scripts[@]}" -eq 0 ]; then
    echo "no shell scripts found in $1" >&2
    exit 1
fi
echo "shellcheck -x on ${#scripts[@]} scripts"
shellcheck -x "${scripts[@]}"
