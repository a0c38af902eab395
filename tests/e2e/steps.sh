# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# shellcheck source-path=SCRIPTDIR
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# What the end-to-end scripts share, sourced by them: reporting steps and failing with what the
# program printed (checks.sh), waiting for a condition, finding windows as a user sees them, and
# choosing Help, About as a user does. A script sets pid (the program's process) and may set log
# (where the program writes); the menu's and the window manager's helpers need xprobe and scale.
e2e="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# What a script shares with these helpers, each set by the script once it knows it: the
# program's process and where it writes, its main and support windows, the probe of windows
# (xprobe) and the screen's scale, 1 or 2.
pid='' log='' main='' support='' xprobe='' scale=1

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
noWindow() { ! hasWindow "$1"; }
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
outOfTaskbarAndCentred() {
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

windowManagerRuns() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# Every event sent to the program so far has been handled (twice answered, so that what the
# first answer's turn of the event loop posted has been handled as well).
settled() { timeout 10 "$xprobe" ping "$1" && timeout 10 "$xprobe" ping "$1"; }
# The program's menu open on the screen, if any: a window of the program that the window
# manager leaves alone (override-redirect), as menus are. (Its window type is no help: Qt
# names a menu a menu when it first opens, and a normal window when it opens again.)
openMenu() {
    local w
    for w in $(xdotool search --onlyvisible --class orvenal-kestrine 2>/dev/null); do
        if xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes'; then
            echo "$w"
            return 0
        fi
    done
    return 1
}
menuShown() { openMenu >/dev/null; }
# An item of the open menu is highlighted, as the item under the pointer is (in the style's
# highlight colour).
itemHighlighted() {
    local menu
    menu=$(openMenu) && [ "$("$xprobe" pixels "$menu" 308cc6)" -gt $(($(px 20) * $(px 10))) ]
}
# Help, About, with the mouse, on the main window (main) once the program has handled all it was
# sent: the menu bar's second menu, then its only item, clicked once it shows under the pointer.
# Leaves the support window in support.
chooseAbout() {
    settled "$main" || fail "the program does not answer"
    xdotool mousemove --window "$main" "$(px 84)" "$(px 9)" click 1
    waitFor 10 menuShown || fail "clicking Help opened no menu"
    xdotool mousemove --window "$main" "$(px 110)" "$(px 33)"
    waitFor 10 itemHighlighted || fail "About is not highlighted under the pointer"
    xdotool click 1
    waitFor 10 hasWindow 'Technical Support' || fail "Help, About opened nothing"
    support=$(windowNamed 'Technical Support')
}
