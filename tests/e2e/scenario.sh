#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Drives the real program on a real X server with real input, under a real window manager,
# as a user of a desktop would. Run inside xvfb-run, through on-desktop.sh:
#   scenario.sh PROGRAM XPROBE PICTURE_PROBE [SCALE]
# SCALE 2 runs the desktop at 200 % (Xft.dpi 192), as a high-DPI desktop sets it.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/steps.sh"
program=$1
xprobe=$2
pictureProbe=$3
scale=${4:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT # whether it passes or fails
log=$work/program.log

# The client area painted: the window's teal background on most of it.
painted() { [ "$("$xprobe" pixels "$1" 004040)" -gt $(($(px 553) * $(px 216) / 2)) ]; }
showsYellow() { [ "$(yellowPixels "$1")" -gt 20 ]; }
noYellow() { [ "$(yellowPixels "$1")" -eq 0 ]; }

if [ "$scale" != 1 ]; then
    echo "Xft.dpi: $((96 * scale))" | xrdb -merge
fi
windowManagerRuns || fail "no window manager runs"

"$program" >"$log" 2>&1 &
pid=$!
waitFor 20 hasWindow 'Orvenal Kestrine' || fail "the main window did not appear"
main=$(windowNamed 'Orvenal Kestrine')
waitFor 10 painted "$main" || fail "the main window was not painted"
waitFor 10 isActive "$main" || fail "the main window did not get the focus"
step "the main window appears, framed by the window manager, and has the focus"
[ "$(yellowPixels "$main")" -eq 0 ] || fail "yellow on the screen before any roll"
eval "$(xdotool getwindowgeometry --shell "$main")" # WIDTH and HEIGHT of the client area
[ "$WIDTH" -eq "$(px 553)" ] || fail "the main window is $WIDTH pixels wide, not $(px 553)"
menuBar=$((HEIGHT - $(px 216)))
waitFor 10 inTaskbar 'Orvenal Kestrine' || fail "the main window is not in the taskbar"
step "it is $WIDTH pixels wide at $((scale * 100)) %, and in the taskbar"

# The window manager gave it the focus, on Exit: a key press rolls at once.
xdotool key 6
waitFor 10 showsYellow "$main" || fail "no yellow total after pressing 6"
step "pressing 6 shows a yellow total"

"$xprobe" dump "$main" "$work/main.ppm" || fail "could not capture the main window"
"$pictureProbe" "$work/main.ppm" "$scale" || fail "the die pictures are not drawn from the right pixels"
step "the die pictures are drawn from the pixels for $((scale * 100)) %"

# Clear's access key, as the window manager passes it on: the total goes, and its yellow.
xdotool key alt+c
waitFor 10 noYellow "$main" || fail "Alt+C did not clear the total"
step "Alt+C clears the total"

# Help, About: the menu bar's second menu, then its only item. Each opening is checked: out of
# the taskbar, and centred on the screen with its frame.
openSupport() {
    # A menu opened before the main window has the focus back (as the window manager hands it
    # over when the support window closes) would close again when the focus arrives.
    waitFor 10 isActive "$main" || fail "the main window does not have the focus"
    chooseAbout
    waitFor 10 outOfTaskbarAndCentred ||
        fail "the support window is not out of the taskbar with its frame centred on" \
            "$(xdotool getdisplaygeometry | tr ' ' x): $view"
    step "Help, About opens the support window ($1 time): out of the taskbar, its frame centred ($view)"
}
openSupport first
moveAway
"$xprobe" close "$support"
waitFor 10 noWindow 'Technical Support' || fail "the support window did not close"
kill -0 "$pid" 2>/dev/null || fail "closing the support window ended the program"
openSupport second

# Exit, with the support window open: the main window goes, the program stays. Both windows
# open in the centre (or, under mutter 48, both in the top left corner), so the support window
# is moved off the Exit button first.
moveAway
xdotool mousemove --window "$main" "$(px 496)" $((menuBar + $(px 188))) click 1
waitFor 10 noWindow 'Orvenal Kestrine' || fail "Exit did not close the main window"
settled "$support" || fail "the program no longer answers after Exit"
kill -0 "$pid" 2>/dev/null || fail "the program ended although the support window is open"
step "after Exit the program runs on while the support window is open"

"$xprobe" close "$support"
waitFor 10 ended || fail "the program did not end when its last window closed"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
step "closing the support window ends the program"

# Exit's access key: with no other window open, the program ends.
"$program" >"$log" 2>&1 &
pid=$!
waitFor 20 hasWindow 'Orvenal Kestrine' || fail "the main window did not appear again"
main=$(windowNamed 'Orvenal Kestrine')
waitFor 10 isActive "$main" || fail "the main window did not get the focus again"
settled "$main" || fail "the program does not answer"
xdotool key alt+x
waitFor 10 ended || fail "Alt+X did not end the program"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status after Alt+X"
step "Alt+X exits, and the program ends"
