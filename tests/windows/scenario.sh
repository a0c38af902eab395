#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program under Wine, on Wine's own Windows platform, driven with real input on a
# desktop with a window manager (run through on-desktop.sh, in the tests' Wine prefix):
#   scenario.sh PROGRAM.exe XPROBE PICTURE_PROBE.exe [SCALE]
# SCALE 2 expects Wine's screen at 200 % (run through at-dpi.sh 192).
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/steps.sh"
program=$1
xprobe=$2
pictureProbe=$3
scale=${4:-1}
moreYellowThan() { [ "$(yellowPixels "$main")" -gt $(($1 + 20)) ]; }

wine "$program" &
pid=$!
waitFor 60 hasWindow 'Orvenal Kestrine' || fail "the main window did not appear"
main=$(windowNamed 'Orvenal Kestrine')
waitFor 20 isActive "$main" || fail "the main window did not get the focus"
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH" -eq "$(px 553)" ] || fail "the main window is $WIDTH pixels wide, not $(px 553)"
waitFor 20 inTaskbar 'Orvenal Kestrine' || fail "the main window is not in the taskbar"
step "the main window appears, $WIDTH pixels wide at $((scale * 100)) %, in the taskbar, with the focus"

xdotool key 6
waitFor 20 moreYellowThan 0 || fail "no yellow total after pressing 6"
step "pressing 6 on Exit shows a total"

capture=$(mktemp --suffix=.ppm)
trap 'rm -f "$capture"' EXIT
"$xprobe" dump "$main" "$capture" || fail "could not capture the main window"
wine "$pictureProbe" "$(winepath -w "$capture")" "$scale" ||
    fail "the die pictures are not drawn from the right pixels"
step "the die pictures are drawn from the pixels for $((scale * 100)) %"
before=$(yellowPixels "$main")
menuBar=$((HEIGHT - $(px 216)))
xdotool mousemove --window "$main" "$(px 496)" $((menuBar + $(px 78))) click 1
waitFor 20 moreYellowThan "$before" || fail "no second total after clicking the twenty-sided die"
step "a click on a die shows its total"

# Help, About by keyboard: F10 into the menus, across to Help, Enter on About. Each opening
# is out of the taskbar and centred with its frame, the second after the user moved it away.
openSupport() {
    waitFor 20 isActive "$main" || fail "the main window does not have the focus"
    xdotool key F10 Right Return
    waitFor 20 hasWindow 'Technical Support' || fail "F10, Right, Enter opened no support window"
    support=$(windowNamed 'Technical Support')
    # Within 3 pixels: the program centres the frame Wine tells it of, sized as Windows would
    # draw it, while the window manager draws its own (the centre came out 2 pixels off at 100 %
    # and 2.5 at 200 % here).
    waitFor 20 outOfTaskbarAndCentred 3 ||
        fail "the support window is not out of the taskbar with its frame centred on" \
            "$(xdotool getdisplaygeometry | tr ' ' x): $view"
    step "F10, Right, Enter opens the support window ($1 time): out of the taskbar, its frame centred ($view)"
}
openSupport first
moveAway
"$xprobe" close "$support"
waitFor 20 noWindow 'Technical Support' || fail "the support window did not close"
! ended || fail "closing the support window ended the program"
openSupport second

xdotool windowactivate --sync "$main" key alt+x
waitFor 20 noWindow 'Orvenal Kestrine' || fail "Alt+X did not close the main window"
# Once the program has handled all that the Exit set off (it answers a window manager's ping
# after it, twice), it must still be running, with the support window open.
settled "$support" || fail "the program no longer answers after Exit"
if ended || ! hasWindow 'Technical Support'; then
    fail "Exit ended the program"
fi
"$xprobe" close "$support"
waitFor 30 ended || fail "the program did not end when its last window closed"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
step "Exit leaves the support window open; closing it ends the program"
