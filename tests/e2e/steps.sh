# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# What the end-to-end scripts share, sourced by them: reporting steps and failing with what the
# program printed (checks.sh), waiting for a condition, and finding windows as a user sees them.
# A script sets pid (the program's process) and may set log (where the program writes).
e2e="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
pid=
log=

source "$e2e/../support/checks.sh" # step and fail
# waitFor SECONDS COMMAND...: until the command succeeds, looking ten times a second
waitFor() {
    local tries=$(($1 * 10))
    shift
    for ((i = 0; i < tries; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
# The program's own window of that name. A window manager may draw frames from a process of
# its own, each frame named as the window it frames (mutter from 48 on): with the program's
# process known, only its windows count.
windowNamed() {
    xdotool search --all --onlyvisible ${pid:+--pid "$pid"} --name "^$1\$" 2>/dev/null | head -n 1
}
hasWindow() { [ -n "$(windowNamed "$1")" ]; }
isActive() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
ended() { ! kill -0 "$pid" 2>/dev/null; }
# For a script that sets scale (1 or 2) and xprobe: a length at 100 %, on this screen, and how
# many of a window's pixels show the yellow of a settled total.
px() { echo $(($1 * scale)); }
yellowPixels() { "$xprobe" pixels "$1" ffff00; }
# What the taskbar knows of a window: "in_taskbar=0 frame=X,Y,W,H"
taskbarView() { /usr/bin/python3 "$e2e/window-manager.py" "$1" 2>/dev/null; }
inTaskbar() { taskbarView "$1" | grep -q 'in_taskbar=1'; }

# Whether the support window, as the taskbar sees it, is out of the taskbar with its frame
# centred on the screen, within TOLERANCE pixels (2 unless given); leaves what the taskbar saw
# in view.
view=
placedAsDesigned() {
    local x y w h screenWidth screenHeight off=$((2 * ${1:-2}))
    view=$(taskbarView 'Technical Support') || return 1
    [[ $view == in_taskbar=0* ]] || return 1
    IFS=, read -r x y w h <<<"${view#*frame=}"
    read -r screenWidth screenHeight < <(xdotool getdisplaygeometry)
    x=$((2 * x + w - screenWidth)) y=$((2 * y + h - screenHeight)) # twice the offsets
    ((x >= -off && x <= off && y >= -off && y <= off))
}
# Whether the support window's frame stands in the bottom right corner of the screen, away
# from where window managers put the main window (the centre, or the top left corner).
inTheCorner() {
    local x y w h screenWidth screenHeight
    view=$(taskbarView 'Technical Support') || return 1
    IFS=, read -r x y w h <<<"${view#*frame=}"
    read -r screenWidth screenHeight < <(xdotool getdisplaygeometry)
    ((x + w >= screenWidth - 2 && y + h >= screenHeight - 2))
}
# Moves the support window away, as a user would, so that its next opening must centre it
# again and it stands clear of the main window's Exit button; needs support set to the window.
moveAway() {
    local screenWidth screenHeight
    read -r screenWidth screenHeight < <(xdotool getdisplaygeometry)
    # Far enough for any frame: the window manager keeps it on the screen.
    xdotool windowmove "$support" "$screenWidth" "$screenHeight"
    waitFor 10 inTheCorner || fail "the support window did not move: $view"
}
