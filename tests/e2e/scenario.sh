#!/usr/bin/env bash
# Drives the real program on a real X server with real input, under a real window manager,
# as a user of a desktop would. Run inside xvfb-run, through on-desktop.sh:
#   scenario.sh PROGRAM XPROBE PICTURE_PROBE [SCALE]
# SCALE 2 runs the desktop at 200 % (Xft.dpi 192), as a high-DPI desktop sets it.
set -uo pipefail
program=$1
xprobe=$2
pictureProbe=$3
scale=${4:-1}
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work=$(mktemp -d)
log=$work/program.log
pid=

fail() {
    echo "FAIL: $*"
    cat "$log" 2>/dev/null
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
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
px() { echo $(($1 * scale)); } # a length at 100 %, on this desktop
windowNamed() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
hasWindow() { [ -n "$(windowNamed "$1")" ]; }
yellowPixels() { "$xprobe" pixels "$1" ffff00; }
showsYellow() { [ "$(yellowPixels "$1")" -gt 20 ]; }
ended() { ! kill -0 "$pid" 2>/dev/null; }
windowManagerRuns() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# What the taskbar knows of a window: "in_taskbar=0 frame=X,Y,W,H"
taskbarView() { /usr/bin/python3 "$here/window-manager.py" "$1" 2>/dev/null; }

read -r screenWidth screenHeight < <(xdotool getdisplaygeometry)
if [ "$scale" != 1 ]; then
    echo "Xft.dpi: $((96 * scale))" | xrdb -merge
fi
windowManagerRuns || fail "no window manager runs"

"$program" >"$log" 2>&1 &
pid=$!
waitFor 20 hasWindow 'Orvenal Kestrine' || fail "the main window did not appear"
main=$(windowNamed 'Orvenal Kestrine')
sleep 0.5
step "the main window appears, framed by the window manager"
[ "$(yellowPixels "$main")" -eq 0 ] || fail "yellow on the screen before any roll"
eval "$(xdotool getwindowgeometry --shell "$main")" # WIDTH and HEIGHT of the client area
[ "$WIDTH" -eq "$(px 553)" ] || fail "the main window is $WIDTH pixels wide, not $(px 553)"
menuBar=$((HEIGHT - $(px 216)))
taskbarView 'Orvenal Kestrine' | grep -q 'in_taskbar=1' || fail "the main window is not in the taskbar"
step "it is $WIDTH pixels wide at $((scale * 100)) %, and in the taskbar"

# The window manager gave it the focus, on Exit: a key press rolls at once.
xdotool key 6
waitFor 10 showsYellow "$main" || fail "no yellow total after pressing 6"
step "pressing 6 shows a yellow total"

"$xprobe" dump "$main" "$work/main.ppm" || fail "could not capture the main window"
"$pictureProbe" "$work/main.ppm" "$scale" || fail "the die pictures are not drawn from the right pixels"
step "the die pictures are drawn from the pixels for $((scale * 100)) %"

# Help, About: the menu bar's second menu, then its only item. Each opening is checked: out of
# the taskbar, and centred on the screen with its frame.
openSupport() {
    xdotool mousemove --window "$main" "$(px 84)" "$(px 9)" click 1
    sleep 0.5
    xdotool mousemove --window "$main" "$(px 110)" "$(px 33)" click 1
    waitFor 10 hasWindow 'Technical Support' || fail "Help, About opened nothing"
    support=$(windowNamed 'Technical Support')
    sleep 0.5
    local view x y w h
    view=$(taskbarView 'Technical Support') || fail "the taskbar does not see the support window"
    [[ $view == in_taskbar=0* ]] || fail "the support window is in the taskbar ($view)"
    IFS=, read -r x y w h <<<"${view#*frame=}"
    local offX=$((2 * x + w - screenWidth)) offY=$((2 * y + h - screenHeight)) # twice the offset
    ((offX >= -4 && offX <= 4 && offY >= -4 && offY <= 4)) ||
        fail "the support window's frame $w x $h at $x,$y is not centred on $screenWidth x $screenHeight"
    step "Help, About opens the support window ($1 time): out of the taskbar, its frame centred"
}
openSupport first
xdotool windowmove "$support" 0 0
sleep 0.3
"$xprobe" close "$support"
waitFor 10 eval '! hasWindow "Technical Support"' || fail "the support window did not close"
kill -0 "$pid" 2>/dev/null || fail "closing the support window ended the program"
openSupport second

# Exit, with the support window open: the main window goes, the program stays. Both windows
# open in the centre, so the support window is moved off the Exit button first.
xdotool windowmove "$support" 0 0
sleep 0.3
xdotool mousemove --window "$main" "$(px 496)" $((menuBar + $(px 188))) click 1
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
rm -rf "$work"
