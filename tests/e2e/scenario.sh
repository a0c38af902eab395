#!/usr/bin/env bash
# Drives the real program on a real X server with real input, as a user would.
# Run inside xvfb-run: scenario.sh PROGRAM XPROBE
set -uo pipefail
program=$1
xprobe=$2
log=$(mktemp)
"$program" >"$log" 2>&1 &
pid=$!

fail() {
    echo "FAIL: $*"
    cat "$log"
    kill "$pid" 2>/dev/null
    exit 1
}
step() { echo "ok - $*"; }
# waitFor SECONDS COMMAND...: until the command succeeds
waitFor() {
    local tries=$(($1 * 10))
    shift
    for ((i = 0; i < tries; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
windowNamed() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
hasWindow() { [ -n "$(windowNamed "$1")" ]; }
yellowPixels() { "$xprobe" pixels "$1" ffff00; }
showsYellow() { [ "$(yellowPixels "$1")" -gt 20 ]; }
ended() { ! kill -0 "$pid" 2>/dev/null; }

waitFor 20 hasWindow 'Orvenal Kestrine' || fail "the main window did not appear"
main=$(windowNamed 'Orvenal Kestrine')
step "the main window appears"
sleep 0.5
[ "$(yellowPixels "$main")" -eq 0 ] || fail "yellow on the screen before any roll"

# The Exit button has the focus at start: a key press on it rolls at once.
xdotool windowfocus "$main"
xdotool key 6
waitFor 10 showsYellow "$main" || fail "no yellow total after pressing 6"
step "pressing 6 shows a yellow total"

# Help, About: the menu bar's second menu, then its only item.
xdotool mousemove --window "$main" 84 9 click 1
sleep 0.5
xdotool mousemove --window "$main" 110 33 click 1
waitFor 10 hasWindow 'Technical Support' || fail "Help, About opened nothing"
support=$(windowNamed 'Technical Support')
step "Help, About opens the support window"

# Exit, with the support window open: the main window goes, the program stays.
xdotool mousemove --window "$main" 496 209 click 1
waitFor 10 eval '! hasWindow "Orvenal Kestrine"' || fail "Exit did not close the main window"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program ended although the support window is open"
step "after Exit the program runs on while the support window is open"

"$xprobe" close "$support"
waitFor 10 ended || fail "the program did not end when its last window closed"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
step "closing the support window ends the program"
rm -f "$log"
