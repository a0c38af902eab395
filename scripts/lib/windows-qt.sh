# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Qt 6 base for 64-bit Windows, static, built from Debian's own source package of the Qt that
# this release's archive offers, into the user's cache, once: later runs find it. Its folder's
# name holds a hash of its recipe, so that a changed recipe builds afresh beside the old one.
# Sourced after system.sh, progress.sh, apt.sh, archive.sh and cache.sh; it defines, for the
# clone in SOURCE_DIR (whose cross toolchain file and notices script they use):
#   qt_windows_version        prints the version of Debian's source package of Qt in the archive
#   qt_windows_recipe SOURCE_DIR
#                             prints what a build of Qt for Windows is made of: the source's
#                             version, the prefix and options, the versions of what compiles
#                             it, the toolchain file's settings
#   qt_windows_install SOURCE_DIR
#                             prints the folder that build is installed in (complete once it
#                             holds a file named complete)
#   qt_source_folder VERSION  prints the folder of the user's cache that holds that source package
#   fetch_qt_source VERSION   downloads that source package there, unless it is there
#   build_qt_windows SOURCE_DIR
#                             builds it unless it is built; needs the Windows packages installed

# Only what the program needs: Core, Gui and Widgets with the Windows and offscreen platforms,
# JPEG and BMP pictures, and accessibility (UI Automation), which screen readers on Windows
# depend on. The program draws with Fusion, so the native Windows styles are left out; so is
# the Direct2D platform, which would compile the Windows platform a second time (Direct2D
# itself stays: DirectWrite's font database depends on it). Debian's source lacks the tablet
# library, so tablet events are off. The widgets, dialogs and text formats the program never
# links are off as well (the linker's map of the program shows what it takes), and the sources
# are compiled in unity batches: together the build takes about half the time.
qt_windows_options=(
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
qt_windows_prefix=/opt/orvenal-kestrine/qt6-windows
# What compiles it, by version: a Qt built by another compiler, binutils or runtime is another Qt.
qt_windows_compilers=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix-runtime
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev)

qt_windows_version() {
    local candidate version
    candidate=$(apt-cache policy qt6-base-dev | sed -n 's/^ *Candidate: //p')
    if [ -z "$candidate" ] || [ "$candidate" = "(none)" ]; then
        echo "qt_windows_version: this system's archive offers no qt6-base-dev" >&2
        return 1
    fi
    # A binary-only upload (+bN) has no source package of its own.
    version=$(apt-cache show "qt6-base-dev=$candidate" | sed -n 's/^Source: qt6-base (\(.*\))$/\1/p' |
        head -n 1)
    echo "${version:-$candidate}"
}

qt_windows_recipe() {
    local version compilers
    version=$(qt_windows_version) || return 1
    compilers=$(dpkg-query -W -f='${Package} ${Version}\n' "${qt_windows_compilers[@]}") || {
        echo "qt_windows_recipe: the cross compiler is not installed" >&2
        return 1
    }
    echo "$version" "$qt_windows_prefix" "${qt_windows_options[*]}"
    echo "$compilers"
    # The toolchain's comments are not part of the recipe.
    grep -v '^#' "$1/cmake/mingw-w64-x86_64.cmake"
}

qt_windows_install() {
    local recipe
    recipe=$(qt_windows_recipe "$1") || return 1
    echo "$(cache_dir)/qt6-windows-$(sha256sum <<<"$recipe" | cut -c1-12)"
}

qt_source_folder() {
    echo "$(cache_dir)/qt6-base-source-$1"
}

# Downloaded once: apt checks the files against the archive's signed index (the source
# package's own signature needs a keyring that is not installed, which dpkg-source only warns
# about). Where apt has no source entries, they are added beside the binary ones, for this
# release, from the mirror the machine's apt sources name (the Debian 13 root has them already).
fetch_qt_source() {
    local folder part
    folder=$(qt_source_folder "$1")
    [ -d "$folder" ] && return 0
    if ! has_source_entries; then
        add_source_entries && apt_get update -qq || return 1
    fi
    # Into a folder of its own first, and in place whole: a download cut off leaves no half.
    part="$folder.part.$$"
    rm -rf "$part"
    mkdir -p "$part"
    (cd "$part" && apt-get source -qq --download-only "qt6-base=$1") || return 1
    mv "$part" "$folder"
}

build_qt_windows() {
    local clone=$1 version install work source date
    version=$(qt_windows_version) || return 1
    # Its host tools (moc, rcc) must be of the version of its source: brought up to it if older.
    if [ "$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools 2>/dev/null)" != "$version" ]; then
        echo "[$(run_clock)]     bringing Qt's host tools up to the version of its source, $version"
        apt_update
        apt_get install -y --no-install-recommends qt6-base-dev qt6-base-dev-tools >/dev/null
    fi
    install=$(qt_windows_install "$clone") || return 1
    [ -f "$install/complete" ] && return 0
    work="$install-build"
    rm -rf "$work" "$install"
    mkdir -p "$work/build"
    echo "[$(run_clock)]     building Qt $version for Windows once, into $install (the longest step of a first run)"
    logged "$work/source.log" fetch_qt_source "$version" || return 1
    source=$(qt_source_folder "$version")
    logged "$work/source.log" dpkg-source -x "$source"/qt6-base_*.dsc "$work/source" || return 1
    # The exact source package it is built from is kept with it: whoever gets the program
    # gets this source too.
    mkdir -p "$install/source-package"
    cp "$source"/qt6-base_* "$install/source-package/"
    # Times written into Qt (rcc's resources, the linker's) are the source package's date, not
    # the build's.
    date=$(dpkg-parsechangelog -l "$work/source/debian/changelog" -S Timestamp)
    (cd "$work/build" && logged "$work/configure.log" env SOURCE_DATE_EPOCH="$date" \
        "$work/source/configure" -prefix "$qt_windows_prefix" "${qt_windows_options[@]}" -- \
        -G Ninja -DCMAKE_TOOLCHAIN_FILE="$clone/cmake/mingw-w64-x86_64.cmake") || return 1
    # A failed build's log is megabytes of the steps that worked: its failures are shown whole
    # too, each from ninja's FAILED line on, and the whole log stays in the work folder.
    if ! SOURCE_DATE_EPOCH=$date logged "$work/build.log" cmake --build "$work/build"; then
        grep -A 60 '^FAILED: ' "$work/build.log" | head -n 300
        return 1
    fi
    cmake --install "$work/build" --prefix "$install" >/dev/null
    # What the licence of a program linked with it needs to say which parts of others went in.
    /usr/bin/python3 "$clone/packaging/windows/notices.py" record-notices "$work/source" "$install"
    /usr/bin/python3 "$clone/packaging/windows/notices.py" record-members "$work/source" \
        "$work/build" "$install"
    touch "$install/complete"
    rm -rf "$work" "$source"
}
