# shellcheck shell=bash source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# The scripts' library, every piece of it in the order they build on each other: what an entry
# point sources first. Each piece's header says what it defines; none runs anything when
# sourced, none reads a variable its caller set, other than the documented environment
# (KESTRINE_CACHE, KESTRINE_SYSTEM_CACHE, KESTRINE_RUN, KESTRINE_RUN_START,
# KESTRINE_PROGRESS_EVERY). A command that fails in $(...) stops the script, as it would outside:
# a result read from a failed step would carry on as if it were one.
shopt -s inherit_errexit
source "$(dirname "${BASH_SOURCE[0]}")/system.sh"
source "$(dirname "${BASH_SOURCE[0]}")/progress.sh"
source "$(dirname "${BASH_SOURCE[0]}")/apt.sh"
source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"
source "$(dirname "${BASH_SOURCE[0]}")/archive.sh"
source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"
source "$(dirname "${BASH_SOURCE[0]}")/project.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tree.sh"
source "$(dirname "${BASH_SOURCE[0]}")/build.sh"
source "$(dirname "${BASH_SOURCE[0]}")/root.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-qt.sh"
