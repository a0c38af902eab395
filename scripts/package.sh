#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the Debian packages of this tree with Debian's own tools: dpkg-buildpackage builds the
# source package and the binary package (unsigned) from debian/, hardened as dpkg-buildflags
# hardens every package. Installs what the build needs first. They land in the build tree's
# package/ folder, with the .changes and .buildinfo beside them, never beside the clone:
#   bash scripts/package.sh      (build/package/, or $build/package where build is set)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/install.sh"
install_missing dpkg-dev debhelper git

build="${build:-$root/build}"
out="$build/package"
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
unpacked="$out/orvenal-kestrine-$version"
rm -rf "$out"
mkdir -p "$unpacked"
# The source archive keeps the folder's mode: the same whatever the umask.
chmod 0755 "$unpacked"
# The source is the tree as committed, with any change not yet committed; outside a clone (an
# unpacked source archive) it is the folder as it stands, without its build trees.
source "$root/scripts/tree.sh"
if [ -n "$tree" ]; then
    # With the modes git keeps, whatever the umask.
    "${git_here[@]}" archive "$tree" | tar -x -p -C "$unpacked"
else
    tar -C "$root" --exclude='./build*' -c . | tar -x -C "$unpacked"
fi

if ! (cd "$unpacked" && dpkg-checkbuilddeps >/dev/null 2>&1); then
    echo "Installing the package's build dependencies"
    apt_get update -qq
    apt_get build-dep -y -qq "$unpacked/" >/dev/null
fi
echo "Building the Debian packages in $out"
# The time the packages carry is the changelog's, as dpkg-buildpackage takes it.
(cd "$unpacked" && env -u SOURCE_DATE_EPOCH dpkg-buildpackage -us -uc -j2 >"$out/build.log" 2>&1) || {
    tail -n 60 "$out/build.log"
    echo "The whole log: $out/build.log"
    exit 1
}
rm -rf "$unpacked"
# What anyone who builds the same commit on the same release gets, file by file. The .changes
# and .buildinfo record when and where this build ran, so they are not among them.
(cd "$out" && write_sums "$(. /etc/os-release && echo "$VERSION_CODENAME")" \
    *.deb *.dsc *.tar.xz)
ls "$out"/*.dsc "$out"/*.changes "$out"/*.deb "$out/SHA256SUMS"
