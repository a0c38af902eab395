#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds, and runs every test: the Linux program's and its Debian
# packages', on this machine and, from Debian 12, on Debian 13 too (in a root of it, see
# debian13.sh), then the Windows program's (windows.sh).
#   bash scripts/test.sh [all]            everything
#   bash scripts/test.sh linux            the Linux program's suite and Debian packages, on
#                                         this machine's release alone, in build-CODENAME/
#   bash scripts/test.sh windows          the Windows program alone (windows.sh)
#   bash scripts/test.sh linux windows    both of those, on this machine alone (what all runs
#                                         in the Debian 13 root)
# all adds the dice logic built without Qt and the whole suite again with sanitizers, in
# build-logic/ and build-sanitizers/, after the Linux part, and builds that part in build/.
# Each part says when it begins, with the time since the run began; the run ends with the
# minutes of each part. What the steps write goes to logs in build-run/latest/ and the build
# folders.
# Everything a system needs is installed at once, at the start; what later parts need
# elsewhere (the Debian 13 root, its packages, Qt's source, the minimal systems of the package
# tests) is downloaded in the background meanwhile, while this system builds and tests.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/all.sh"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
answer_help "$0" "$@"
parts="${*:-all}"
case "$parts" in
all | linux | windows | "linux windows") ;;
*) refuse "$0" "no such part: $parts" ;;
esac
with() { [ "$parts" = all ] || [[ " $parts " == *" $1 "* ]]; }
here=$(codename)
# The run's table is printed by the script that began the run, whether it passed or not.
first_of_run=no
[ -n "${KESTRINE_RUN:-}" ] || first_of_run=yes
join_run "$root"
at_exit() {
    local status=$?
    end_part
    if [ "$first_of_run" = yes ]; then
        echo "[$(run_clock)] Minutes by part:"
        parts_table
        if [ "$status" -eq 0 ]; then echo "Every test passed."; else echo "The run FAILED."; fi
    fi
}
trap at_exit EXIT
# Debian 12 has Qt 6.4; Debian 13 has Qt 6.8, whose accessibility tells screen readers more:
# the Linux suite runs on both. The Windows program needs Debian 13 (windows.sh).
elsewhere=no
if [ "$parts" = all ] && [ "$here" != trixie ]; then
    elsewhere=yes
fi
windows_here=no
if with windows && [ "$here" = trixie ]; then
    windows_here=yes
fi

# Every package this system's parts need, in one install.
wanted=()
if with linux; then
    mapfile -t wanted < <(packages_for program suite debian)
fi
if [ "$windows_here" = yes ]; then
    mapfile -t -O "${#wanted[@]}" wanted < <(packages_for windows)
fi
part "$here: installing what the tests need"
if [ "$windows_here" = yes ]; then
    # Qt for Windows is built from Debian's source package: the source archive's entries go in
    # before the one update of apt's lists.
    has_source_entries || add_source_entries
fi
install_missing "${wanted[@]}"

# Meanwhile, downloads for later: with the cores busy, they cost no time of their own.
fetch_log="$KESTRINE_RUN/fetch-ahead-$here.log"
fetching=
if [ "$elsewhere" = yes ]; then
    echo "[$(run_clock)]     meanwhile: the Debian 13 root, its packages and Qt's source, in the background; log: $fetch_log"
    (bash "$root/scripts/fetch.sh" &&
        bash "$root/scripts/debian13.sh" bash "$root/scripts/fetch.sh" linux windows) \
        >"$fetch_log" 2>&1 </dev/null &
    fetching=$!
elif with linux; then
    fetch_parts=()
    if [ "$windows_here" = yes ]; then fetch_parts=(windows); fi
    echo "[$(run_clock)]     meanwhile: what later parts download, in the background; log: $fetch_log"
    bash "$root/scripts/fetch.sh" "${fetch_parts[@]}" >"$fetch_log" 2>&1 </dev/null &
    fetching=$!
fi
# wait_for_downloads: the downloads' end; if they failed, the later parts fetch for themselves.
wait_for_downloads() {
    [ -n "$fetching" ] || return 0
    wait "$fetching" || {
        echo "[$(run_clock)]     the downloads ahead failed; the end of $fetch_log:"
        tail -n 30 "$fetch_log"
    }
    fetching=
}

if with linux; then
    # A tree of its own for each Debian release, as each has its own Qt.
    build="$root/build"
    [ "$parts" = all ] || build="$root/build-$here"
    part "$here: building the program and its tests"
    # Testing on, whatever an earlier configure of the same tree (run.sh's) left in its cache,
    # and every test's tools required: a suite that left a test out would pass without it. The
    # benchmarks are built with the rest, not run: no change can break the bench unseen.
    mapfile -t cached < <(compiler_cache "$root")
    build_tree "$root" default "$build" -DBUILD_TESTING=ON -DKESTRINE_REQUIRE_EVERY_TEST=ON \
        -DKESTRINE_BENCH=ON "${cached[@]}"

    if [ "$here" = trixie ]; then
        part "$here: reuse lint"
        # Files ignored by git are not the project's: reuse asks git, which must trust the clone
        # whoever owns it.
        GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0="$root" \
            reuse --root "$root" lint
    fi

    part "$here: the suite"
    ctest --test-dir "$build" -j "$(nproc)" --output-on-failure --no-tests=error

    # The Debian packages, made by Debian's tools as a user makes them, and checked: lintian,
    # hardening, and the package's own test in a throwaway root.
    part "$here: the Debian packages"
    bash "$root/scripts/package.sh" --ccache "$build"
    part "$here: checking the Debian packages"
    bash "$root/tests/package/check-package.sh" "$build/package"
    # Anyone who builds the same source gets the same packages: they are built once more in
    # another folder, later, in another time zone, locale and umask, in a throwaway root that
    # holds only build-essential and the package's Build-Depends, with no compiler cache, and
    # must match byte for byte. So the one build proves both that another builder gets the same
    # bytes and that Build-Depends are enough.
    part "$here: the Debian packages again, in a throwaway root"
    (
        umask 0077
        TZ=XYZ-14 LC_ALL=C bash "$root/scripts/package.sh" --throwaway "$build/again"
    )
    # shellcheck disable=SC2035 # the files are the package build's: orvenal-kestrine_..., no dash
    (cd "$build/package" && bash "$root/tests/support/same-bytes.sh" . "$build/again/package" \
        *.deb *.dsc *.tar.xz SHA256SUMS)
    rm -rf "$build/again"
fi

if [ "$parts" = all ]; then
    # The dice logic must build and pass without Qt: build it once more with the windows left
    # out, where no Qt header is on the include path and no Qt library is linked.
    part "$here: the dice logic without Qt"
    build_tree "$root" logic-only "$root/build-logic" -DBUILD_TESTING=ON \
        -DKESTRINE_REQUIRE_EVERY_TEST=ON "${cached[@]}"
    ctest --preset logic-only -j "$(nproc)"

    # The whole suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
    part "$here: the suite with sanitizers"
    build_tree "$root" sanitizers "$root/build-sanitizers" -DBUILD_TESTING=ON \
        -DKESTRINE_REQUIRE_EVERY_TEST=ON "${cached[@]}"
    ctest --preset sanitizers -j "$(nproc)"
fi

if [ "$elsewhere" = yes ]; then
    part "waiting for the downloads ahead"
    wait_for_downloads
    end_part
    # Debian 13's part, Linux and Windows, in its root, with one install there.
    bash "$root/scripts/debian13.sh" bash "$root/scripts/test.sh" linux windows
    exit 0
fi

if with windows; then
    if [ -n "$fetching" ]; then
        part "waiting for the downloads ahead"
        wait_for_downloads
    fi
    end_part
    # The Windows program: cross-built, its tests run under Wine, its installer tried there too.
    bash "$root/scripts/windows.sh"
fi
wait_for_downloads
