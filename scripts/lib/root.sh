# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Making and entering a Debian root: the Debian 13 root of a Debian 12 machine and the throwaway
# roots of the package tests alike. Sourced after system.sh; it defines:
#   enter_root (--root DIR | --fresh TARBALL) [--sys] [--bind SOURCE TARGET]... -- COMMAND...
#       COMMAND with the root mounted, as root (through sudo for another user), in namespaces
#       of its own that end with it (see in-root beside this file for the options)
#   hand_back PATH...
#       prints, one a line, the options of enter_root that hand what root makes under each PATH
#       back to whoever runs the script, once the command ends (nothing for root)
# A command enters the root itself, with nothing of this environment but what it names:
#   enter_root --root DIR ... -- chroot @ROOT@ env -i -C WORKDIR PATH=... VARIABLE=... COMMAND...

enter_root() {
    local propagation=private
    # In a root whose own namespace is already one of these (a testbed in the Debian 13 root), /
    # is no mount point that could be made private: propagation is left as it is there.
    mountpoint -q / || propagation=unchanged
    as_root unshare --mount --propagation "$propagation" --pid --fork -- \
        "$(dirname "${BASH_SOURCE[0]}")/in-root" "$@"
}

hand_back() {
    local path
    [ "$(id -u)" -ne 0 ] || return 0
    for path in "$@"; do
        printf '%s\n' --hand-back "$(id -u):$(id -g)" "$path"
    done
}
