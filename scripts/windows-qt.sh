#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Qt 6 base for 64-bit Windows, static, from Debian's own source package of the same
# version as Debian's Qt, into a cache outside the clone. Built once: later runs find it and
# go on at once. The cache's name holds a hash of the recipe (Qt's version, the configure
# options and the toolchain file's settings), so a changed recipe builds afresh beside the old
# one.
# Sourced by windows.sh once the cross compiler is there; sets qt_windows to the install.
# Sourced with qt_fetch_only=yes, before anything is installed, it only downloads Qt's source,
# if Qt for Windows is still to be built, so that the build later finds it on the disk.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
# The version of Debian's source package of Qt that the archive offers now (a binary-only
# upload, +bN, has none of its own): the source fetched and built is the archive's, and Qt's host
# tools (moc, rcc) must be of the same version, so they are brought up to it if older.
qt_candidate=$(apt-cache policy qt6-base-dev | sed -n 's/^ *Candidate: //p')
qt_version=$(apt-cache show "qt6-base-dev=$qt_candidate" | sed -n 's/^Source: qt6-base (\(.*\))$/\1/p' | head -n 1)
qt_version=${qt_version:-$qt_candidate}
if [ -z "$qt_version" ]; then
    echo "windows-qt: the archive offers no qt6-base-dev" >&2
    exit 1
fi
if [ "${qt_fetch_only:-}" != yes ] &&
    [ "$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools 2>/dev/null)" != "$qt_version" ]; then
    echo "Bringing Qt's host tools up to the version of its source, $qt_version"
    apt_update
    apt_get install -y --no-install-recommends qt6-base-dev qt6-base-dev-tools >/dev/null
fi
# What builds Qt, by version: a Qt built by another compiler, binutils or runtime is another Qt.
# (Before the cross compiler is installed, when only the source is fetched, none is known: the
# fetch needs only the version of Qt.)
qt_toolchain=$(dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix \
    gcc-mingw-w64-x86-64-posix-runtime binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev 2>/dev/null || true)

# Only what the program needs: Core, Gui and Widgets with the Windows and offscreen platforms,
# JPEG and BMP pictures, and accessibility (UI Automation), which screen readers on Windows
# depend on. The program draws with Fusion, so the native Windows styles are left out; so is
# the Direct2D platform, which would compile the Windows platform a second time (Direct2D
# itself stays: DirectWrite's font database depends on it). Debian's source lacks the tablet
# library, so tablet events are off. The widgets, dialogs and text formats the program never
# links are off as well (the linker's map of the program shows what it takes), and the sources
# are compiled in unity batches: together the build takes about half the time.
qt_options=(
    -static -static-runtime -release -qt-host-path /usr -xplatform win32-g++ -unity-build
    -nomake examples -nomake tests -nomake benchmarks
    -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-freetype -qt-doubleconversion
    -no-opengl -no-dbus -no-icu -no-openssl -no-feature-sql -no-feature-network
    -no-feature-printsupport -no-feature-concurrent -no-feature-xml
    -no-feature-tabletevent -no-feature-vulkan -no-feature-gif -no-feature-ico
    -no-feature-direct2d1_1 -no-feature-style-windowsvista -no-feature-style-windows11
    -no-feature-pdf -no-feature-textodfwriter -no-feature-wizard -no-feature-splashscreen
    -no-feature-toolbox -no-feature-inputdialog -no-feature-progressdialog
    -no-feature-columnview -no-feature-datawidgetmapper -no-feature-systemtrayicon
    -no-feature-commandlinkbutton -no-feature-dial -no-feature-fontcombobox
    -no-feature-keysequenceedit -no-feature-syntaxhighlighter -no-feature-undoview
)
# The prefix Qt compiles into itself (QLibraryInfo) is a fixed name rather than the cache's
# folder, which differs from one user to the next; the build is installed into the cache. The
# program looks nothing up there: its plugins are linked in.
qt_prefix=/opt/orvenal-kestrine/qt6-windows
# The toolchain's comments are not part of the recipe.
recipe=$( (echo "$qt_version" "$qt_prefix" "${qt_options[*]}"; echo "$qt_toolchain"
    grep -v '^#' "$toolchain") | sha256sum | cut -c1-12)
source "$root/scripts/cache.sh"
qt_windows="$cache/qt6-windows-$recipe"

# Debian's source package of that Qt, downloaded into the cache once: apt checks the files
# against the archive's signed index (the source package's own signature needs a keyring that
# is not installed, which dpkg-source only warns about). Where apt has no source entries, they
# are added beside the binary ones, for this release, from the mirror the machine's apt sources
# name (a root made by debian13.sh has them already).
qt_source="$cache/qt6-base-source-$qt_version"
fetch_qt_source() {
    source "$root/scripts/debian-archive.sh"
    if ! has_source_entries; then
        add_source_entries
        apt_get update -qq
    fi
    mkdir -p "$qt_source"
    (cd "$qt_source" && apt-get source -qq --download-only "qt6-base=$qt_version")
}
if [ "${qt_fetch_only:-}" = yes ]; then
    if [ ! -f "$qt_windows/complete" ]; then
        fetch_qt_source
    fi
    return 0
fi

# A build kept from before its notices were recorded by archive member is built again.
if [ ! -f "$qt_windows/complete" ] || [ ! -f "$qt_windows/notices/members.txt.gz" ]; then
    work="$cache/qt6-windows-build-$recipe"
    rm -rf "$work" "$qt_windows"
    mkdir -p "$work/build"
    echo "[$(run_clock)]     building Qt $qt_version for Windows once, into $qt_windows (the longest step of a first run)"
    logged "$work/source.log" fetch_qt_source
    logged "$work/source.log" dpkg-source -x "$qt_source"/qt6-base_*.dsc "$work/source"
    # The exact source package it is built from is kept with it: whoever gets the program
    # gets this source too.
    mkdir -p "$qt_windows/source-package"
    cp "$qt_source"/qt6-base_* "$qt_windows/source-package/"
    # Times written into Qt (rcc's resources, the linker's) are the source package's date, not
    # the build's.
    qt_date=$(dpkg-parsechangelog -l "$work/source/debian/changelog" -S Timestamp)
    (cd "$work/build" && logged "$work/configure.log" env SOURCE_DATE_EPOCH="$qt_date" \
        "$work/source/configure" -prefix "$qt_prefix" "${qt_options[@]}" -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain")
    # A failed build's log is megabytes of the steps that worked: its failures are shown whole
    # too, each from ninja's FAILED line on, and the whole log stays in the work folder.
    SOURCE_DATE_EPOCH=$qt_date logged "$work/build.log" cmake --build "$work/build" || {
        grep -A 60 '^FAILED: ' "$work/build.log" | head -n 300 || true
        exit 1
    }
    cmake --install "$work/build" --prefix "$qt_windows" >/dev/null
    # What the licence of a program linked with it needs to say which parts of others went in.
    /usr/bin/python3 "$root/packaging/windows/notices.py" record-notices "$work/source" "$qt_windows"
    /usr/bin/python3 "$root/packaging/windows/notices.py" record-members "$work/source" \
        "$work/build" "$qt_windows"
    touch "$qt_windows/complete"
    rm -rf "$work" "$qt_source"
fi

# Notices kept from before Qt's copyright files and the list of its source files were recorded
# are recorded again, from the source package kept with the build.
if [ ! -f "$qt_windows/notices/sources.txt.gz" ]; then
    echo "Recording Qt's notices again from its source package"
    work=$(mktemp -d)
    dpkg-source -x "$qt_windows"/source-package/qt6-base_*.dsc "$work/source" >/dev/null 2>&1
    /usr/bin/python3 "$root/packaging/windows/notices.py" record-notices "$work/source" "$qt_windows"
    rm -rf "$work"
fi
