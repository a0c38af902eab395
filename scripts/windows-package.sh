#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows packages: the program stripped of its symbols, in an installer and in a portable
# zip, each with the licence of exactly what the linker took into the .exe; beside them the
# complete source of the .exe (the program's own, and Debian's source package of the Qt linked
# in), a record of what they were built with, and their SHA256SUMS.
#   bash scripts/windows-package.sh [--ccache] [BUILD]    (build-windows/ by default)
# With --ccache the .exe compiles through ccache (exact_compiler_cache in lib/cache.sh): for the
# first build of a pair that the second, made without it, must match.
# The program's source archive is made first, from the commit (with any change not yet
# committed), or outside a clone from the folder as it stands (this source archive, unpacked),
# and the .exe is built from that archive unpacked, in BUILD/release: nothing that is not in the
# source beside the packages can enter the program. On an older Debian this runs in a Debian 13
# root, as windows.sh does. The same commit gives the same bytes wherever and whenever it is
# built: every time written is the commit's, paths are mapped out of the objects (see the
# toolchain file), and the archives hold their files in a fixed order with fixed times and modes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/all.sh"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
answer_help "$0" "$@"
ccache=no build="$root/build-windows"
while [ $# -gt 0 ]; do
    case "$1" in
    --ccache) ccache=yes ;;
    -*) refuse "$0" "no such option: $1" ;;
    *) build=$1 ;;
    esac
    shift
done
build="$(mkdir -p "$build" && cd "$build" && pwd)"
if [ "$(codename)" != trixie ]; then
    options=()
    [ "$ccache" = no ] || options=(--ccache)
    # The build folder may lie outside the clone: the root sees it too.
    exec bash "$root/scripts/debian13.sh" --bind "$build" bash "$root/scripts/windows-package.sh" \
        "${options[@]}" "$build"
fi
join_run "$root"
mapfile -t needed < <(packages_for windows)
install_missing "${needed[@]}"
build_qt_windows "$root"
qt_windows=$(qt_windows_install "$root")
qt_version=$(qt_windows_version)
version=$(program_version "$root")
year=$(copyright_year "$root")
tree=$(tree_commit "$root")
# Outside a clone the source's time is the one the archive gives its files, the commit's.
if [ -n "$tree" ]; then
    source_date=$(commit_time "$root" "$tree")
else
    source_date=$(stat -c %Y "$root/CMakeLists.txt")
fi
export SOURCE_DATE_EPOCH="$source_date" KESTRINE_QT_WINDOWS="$qt_windows"

cd "$build"
rm -f orvenal-kestrine-*-source.tar.gz orvenal-kestrine-*.buildinfo qt6-base_* SHA256SUMS
source_archive="orvenal-kestrine-$version-source.tar.gz"
if [ -n "$tree" ]; then
    # git stores the commit's time in the archive.
    git_in "$root" archive --format=tar.gz --prefix="orvenal-kestrine-$version/" \
        -o "$build/$source_archive" "$tree"
else
    # The folder as it stands, without its build trees, in a fixed order, times and owners.
    tar -C "$root" --exclude='./build*' --sort=name --owner=0 --group=0 --numeric-owner \
        --mode=u+rwX,go=rX --mtime="@$source_date" --transform="s,^\.,orvenal-kestrine-$version," \
        -c . | gzip -n -9 >"$build/$source_archive"
fi
rm -rf "$build/source" "$build/release"
mkdir -p "$build/source"
tar -xzf "$source_archive" -C "$build/source"
# The recipes of the packages (the licence's, the installer's) are the archive's as well.
source_tree="$build/source/orvenal-kestrine-$version"
launchers=()
if [ "$ccache" = yes ]; then
    mapfile -t launchers < <(exact_compiler_cache)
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
mapfile -t recorded < <(packages_for windows-build)
{
    echo "Source: orvenal-kestrine"
    echo "Version: $version"
    echo "Build-Origin: Debian trixie"
    echo "Installed-Build-Depends:"
    dpkg-query -W -f=' ${Package} (= ${Version}),\n' "${recorded[@]}" | sed '$s/,$//'
    echo "Qt-Source: qt6-base (= $qt_version)"
} >"$buildinfo"
write_sums "$root" trixie "$tree" "$installer" "$zip" "$source_archive" qt6-base_* -- "$buildinfo"
echo "Made $build/$installer and $build/$zip, with their source and SHA256SUMS beside them"
