#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows packages: the program stripped of its symbols, in an installer and in a portable
# zip, each with the licence of exactly what the linker took into the .exe; beside them the
# complete source of the .exe (the program's own, and Debian's source package of the Qt linked
# in) and their SHA256SUMS.
#   bash scripts/windows-package.sh [BUILD]    (build-windows/ by default)
# With ccache=yes the .exe compiles through ccache (compiler_cache_exact in cache.sh): for the
# first build of a pair that the second, made without it, must match.
# The program's source archive is made first, from the commit (with any change not yet
# committed), and the .exe is built from that archive unpacked, in BUILD/release: nothing that
# is not in the source beside the packages can enter the program. On an older Debian this runs
# in a Debian 13 root, as windows.sh does. The same commit gives the same bytes wherever and
# whenever it is built: every time written is the commit's, paths are mapped out of the objects
# (see the toolchain file), and the archives hold their files in a fixed order with fixed times
# and modes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" != trixie ]; then
    exec bash "$root/scripts/debian13.sh" bash "$root/scripts/windows-package.sh" "$@"
fi
build="$(mkdir -p "${1:-$root/build-windows}" && cd "${1:-$root/build-windows}" && pwd)"

source "$root/scripts/install.sh"
source "$root/scripts/packages.sh"
install_missing "${windows_packages[@]}"
source "$root/scripts/windows-qt.sh" # sets qt_windows and qt_version
source "$root/scripts/tree.sh"       # sets tree and commit_date
source "$root/scripts/project.sh"
version=$(program_version "$root")
year=$(copyright_year "$root")
# Outside a clone (this source archive, unpacked) the source's time is the one the archive gives
# its files, the commit's.
source_date=${commit_date:-$(stat -c %Y "$root/CMakeLists.txt")}
export SOURCE_DATE_EPOCH="$source_date" KESTRINE_QT_WINDOWS="$qt_windows"

cd "$build"
rm -f orvenal-kestrine-*-source.tar.gz orvenal-kestrine-*.buildinfo qt6-base_* SHA256SUMS
source_archive="orvenal-kestrine-$version-source.tar.gz"
if [ -n "$tree" ]; then
    # git stores the commit's time in the archive.
    "${git_here[@]}" archive --format=tar.gz --prefix="orvenal-kestrine-$version/" \
        -o "$build/$source_archive" "$tree"
else
    # The folder as it stands, without its build trees, in a fixed order, times and owners.
    tar -C "$root" --exclude='./build*' --sort=name --owner=0 --group=0 --numeric-owner \
        --mode=go-w --mtime="@$source_date" --transform="s,^\.,orvenal-kestrine-$version," \
        -c . | gzip -n -9 >"$build/$source_archive"
fi
rm -rf "$build/source" "$build/release"
mkdir -p "$build/source"
tar -xzf "$source_archive" -C "$build/source"
# The recipes of the packages (the licence's, the installer's) are the archive's as well.
source_tree="$build/source/orvenal-kestrine-$version"
launchers=()
if [ "${ccache:-}" = yes ]; then
    launchers=("${compiler_cache_exact[@]}")
fi
cmake --preset windows-cross -S "$source_tree" -B "$build/release" \
    -DBUILD_TESTING=OFF "${launchers[@]}" >/dev/null
cmake --build "$build/release" --target orvenal-kestrine

package="$build/package"
rm -rf "$package"
mkdir -p "$package"
x86_64-w64-mingw32-strip -o "$package/orvenal-kestrine.exe" "$build/release/orvenal-kestrine.exe"
# The licence: the program's terms and where its source is, then the notices and licences of
# exactly what the linker took into the .exe (its map says which objects of which libraries).
sed -e "s/@VERSION@/$version/" -e "s/@YEAR@/$year/" -e "s/@QT_VERSION@/$qt_version/" \
    "$source_tree/packaging/windows/licence.txt" >"$package/terms.txt"
/usr/bin/python3 "$source_tree/packaging/windows/notices.py" write "$build/release/orvenal-kestrine.map" \
    "$qt_windows" "$package/terms.txt" "$package/LICENSE.txt"
rm "$package/terms.txt"
chmod 0755 "$package/orvenal-kestrine.exe"
chmod 0644 "$package/LICENSE.txt"
touch -d "@$SOURCE_DATE_EPOCH" "$package/orvenal-kestrine.exe" "$package/LICENSE.txt"

cp "$qt_windows"/source-package/qt6-base_* .
installer="orvenal-kestrine-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DYEAR="$year" -DEXE="$package/orvenal-kestrine.exe" \
    -DLICENCE="$package/LICENSE.txt" -DOUT="$build/$installer" \
    "$source_tree/packaging/windows/installer.nsi"
# zip writes times as the local time of day: in UTC they are the same everywhere.
zip="orvenal-kestrine-$version-windows.zip"
rm -f "$zip"
(cd "$package" && TZ=UTC zip -q -X -9 "$build/$zip" orvenal-kestrine.exe LICENSE.txt)
rm -rf "$build/source"
# What the packages were built with, by Debian package and version, for a later build to
# compare its own with: the cross compiler, its runtime and binutils, the tools that packed them,
# and the source package of the Qt linked in. It holds no time and no path: two builds on the
# same system give the same bytes.
buildinfo="orvenal-kestrine-$version-windows.buildinfo"
{
    echo "Source: orvenal-kestrine"
    echo "Version: $version"
    echo "Build-Origin: Debian trixie"
    echo "Installed-Build-Depends:"
    dpkg-query -W -f=' ${Package} (= ${Version}),\n' "${windows_build_packages[@]}" | sed '$s/,$//'
    echo "Qt-Source: qt6-base (= $qt_version)"
} >"$buildinfo"
write_sums trixie "$installer" "$zip" "$source_archive" qt6-base_* -- "$buildinfo"
echo "Made $build/$installer and $build/$zip, with their source and SHA256SUMS beside them"
