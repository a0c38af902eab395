#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# One close request is always enough, on a machine whose every core is busy: the Technical
# Support window, opened with Help, About as a user opens it, goes at the first request, time
# after time; and once Exit has closed the main window, that one request ends the program. A
# fault that lets a request go unanswered one time in twenty is caught by the openings asked for
# (with 60, it passes unseen less than one run in twenty). Run inside xvfb-run, either under a
# window manager (on-desktop.sh), which is asked to close the window (_NET_CLOSE_WINDOW, as a
# taskbar or session manager asks), or with none, when the window is sent what a window manager
# would send it (WM_DELETE_WINDOW):
#   close-requests.sh PROGRAM XPROBE OPENINGS EXITS
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/steps.sh"
program=$1
xprobe=$2
openings=$3
exits=$4
scale=1
work=$(mktemp -d)
log=$work/program.log
busy=()
leave() {
    kill "${busy[@]}" 2>/dev/null
    rm -rf "$work"
}
trap leave EXIT

if windowManagerRuns; then
    request=wm-close
    under="under ${WINDOW_MANAGER:-openbox}"
    focus() { xdotool windowactivate --sync "$1"; }
else
    request=close
    under="with no window manager"
    focus() { xdotool windowfocus --sync "$1"; }
fi
# One busy loop a core, beside the program, the X server and the window manager.
for ((core = 0; core < $(nproc); core++)); do
    (while :; do :; done) &
    busy+=($!)
done

# started: the program running, its main window in main, all it was sent handled.
started() {
    "$program" >"$log" 2>&1 &
    pid=$!
    waitFor 30 hasWindow 'Orvenal Kestrine' || fail "the main window did not appear"
    main=$(windowNamed 'Orvenal Kestrine')
}
# Closes the support window with one request, at two moments a user may choose: as soon as it
# shows, and once the program has handled everything its opening brought.
closeOnce() {
    if (($1 % 2 == 0)); then
        settled "$support" || fail "the program does not answer with its support window open"
    fi
    "$xprobe" "$request" "$support"
}

started
for ((opening = 1; opening <= openings; opening++)); do
    chooseAbout
    closeOnce "$opening"
    waitFor 20 noWindow 'Technical Support' ||
        fail "opening $opening: the support window stayed open after one close request"
done
step "the support window went at the first close request, $openings times out of $openings, $under"
kill -0 "$pid" 2>/dev/null || fail "closing the support window ended the program"
"$xprobe" "$request" "$main"
waitFor 20 ended || fail "the main window's close request did not end the program"

for ((run = 1; run <= exits; run++)); do
    started
    chooseAbout
    # Exit, by its access key, on the main window.
    focus "$main" && xdotool key alt+x
    waitFor 20 noWindow 'Orvenal Kestrine' || fail "run $run: Exit did not close the main window"
    closeOnce "$run"
    waitFor 20 ended || fail "run $run: one close request of the support window did not end the program"
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "run $run: the program ended with status $status"
done
step "after Exit, one close request of the support window ended the program, $exits times out of $exits, $under"
