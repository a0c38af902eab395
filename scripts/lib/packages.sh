# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian packages each part needs, in one place, so that a run can install all it will need
# at once, or download them ahead while other work takes the cores. Sourced after system.sh; it
# defines:
#   packages_for PART...  prints the packages the PARTs need, one a line, each once:
#       program          building and running the program
#       suite            its tests beyond that
#       debian           making the Debian packages and checking them
#       windows          the Windows program: cross-building, testing under Wine, packaging
#       windows-build    what the Windows packages' bytes depend on, recorded with them by version
program_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev                  # the windows
    fonts-liberation              # metric twins of Arial and Times New Roman
    libxcb1-dev                   # the support window's wishes to an X11 window manager
)
suite_packages=(
    ccache                        # the suites' builds, again from what did not change
    libgtest-dev                  # tests of the dice logic
    xvfb xauth xdotool libx11-dev # end-to-end tests on a real X server,
    openbox x11-utils x11-xserver-utils #   under real window managers, at 100 % and 200 %:
    kwin-x11 kwin-style-breeze mutter   #   openbox, KDE's KWin with its frames, GNOME's mutter
    python3-gi gir1.2-wnck-3.0    #   with the taskbar's view of the windows (libwnck)
    dbus-daemon at-spi2-core python3-pyatspi # what a screen reader meets, on the AT-SPI bus
    weston qt6-wayland            # the window tests on Wayland, under a headless compositor
    desktop-file-utils appstream  # checks of the desktop install
    shellcheck                    # the scripts, as shellcheck reads them
)
debian_packages=(
    dpkg-dev debhelper git xz-utils # Debian's tools, on the commit's source archive
    cmake ninja-build pkgconf qt6-base-dev libgtest-dev libxcb1-dev # the Build-Depends
    lintian devscripts gcc        # the checks of what they made
    autopkgtest mmdebstrap        # and the throwaway roots they are tried in
)
windows_packages=(
    g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev ccache # the cross compiler, the tools
    qt6-base-dev qt6-base-dev-tools   # Qt's host tools (moc, rcc), the same version
    googletest                        # GoogleTest's sources, built with the cross compiler
    wine wine64 fonts-liberation      # the Windows program's tests, under Wine
    xvfb xauth xdotool openbox x11-utils python3-gi gir1.2-wnck-3.0 # on a desktop, for real,
    g++ libx11-dev                    #   with the end-to-end tests' X probe
    nsis zip unzip python3 python3-pefile # the packages, and checks of the .exe and the installer
    binutils-mingw-w64-x86-64         #   (its symbols),
    git                               #   and that building them again gives the same bytes
)
# The cross compiler with its runtime and binutils, Qt's host tools, and what builds and packs:
# git and zlib write the source archive, Python the licence, NSIS the installer, zip the zip.
windows_build_packages=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix-runtime
    gcc-mingw-w64-base binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev mingw-w64-common
    qt6-base-dev qt6-base-dev-tools cmake ninja-build nsis zip git zlib1g python3
)

packages_for() {
    local part
    for part in "$@"; do
        case "$part" in
        program) printf '%s\n' "${program_packages[@]}" ;;
        suite)
            printf '%s\n' "${suite_packages[@]}"
            # Every file says its licence, as REUSE has it: Debian's reuse reads REUSE.toml
            # from Debian 13 on, so the check runs there.
            if [ "$(codename)" = trixie ]; then printf '%s\n' reuse git; fi
            ;;
        debian) printf '%s\n' "${debian_packages[@]}" ;;
        windows) printf '%s\n' "${windows_packages[@]}" ;;
        windows-build) printf '%s\n' "${windows_build_packages[@]}" ;;
        *)
            echo "packages_for: no such part: $part" >&2
            return 2
            ;;
        esac
    done | awk '!seen[$0]++'
}
