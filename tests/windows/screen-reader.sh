#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a Windows screen reader is told by the real program under Wine, driven with real keys on
# a desktop with a window manager (run through on-desktop.sh, in the tests' Wine prefix):
#   screen-reader.sh PROGRAM.exe UIA_CLIENT.exe XPROBE
# Narrator and NVDA speak the UI Automation notifications of the window in front. Wine 10's
# UiaRaiseNotificationEvent hears them but speaks nothing: it logs the words on its
# uiautomation channel, which is where they are read here. Checks that once a UI Automation
# client has made contact, every settled total is told once in plain words, none of the 500
# grey ones of a quick roll, and the same total again is told again.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/steps.sh"
program=$1
client=$2
xprobe=$3
scale=1

log=$(mktemp)
trap 'rm -f "$log"' EXIT
WINEDEBUG=-all,fixme+uiautomation wine "$program" 2>"$log" &
pid=$!
waitFor 60 hasWindow 'Orvenal Kestrine' || fail "the main window did not appear"
main=$(windowNamed 'Orvenal Kestrine')
waitFor 20 isActive "$main" || fail "the main window did not get the focus"
eval "$(xdotool getwindowgeometry --shell "$main")"
menuBar=$((HEIGHT - $(px 216)))

# The words of every notification raised so far, a line each.
told() {
    sed -n 's/.*UiaRaiseNotificationEvent ([^,]*, [0-9]*, [0-9]*, L"\(.*\)", L"[^"]*"): stub.*/\1/p' \
        "$log"
}
# Sends keys, if any, then waits until the program has handled them and all they set off: it
# answers a window manager's ping only between events, after the keys.
keys() {
    (($# == 0)) || xdotool key "$@"
    timeout 10 "$xprobe" ping "$main" || fail "the program does not answer after $*"
}
click() { xdotool mousemove --window "$main" "$(px "$1")" $((menuBar + $(px "$2"))) click 1; }
# From a mark on, what is told must match the patterns (extended regular expressions), a line
# each, in order, and nothing else be told; leaves what was told in heard.
mark() { before=$(told | wc -l); }
expectTold() {
    local words i=0
    mapfile -t words < <(told | tail -n +$((before + 1)))
    ((${#words[@]} == $#)) || fail "told [${words[*]}], not $# notifications"
    for pattern; do
        grep -Exq -- "$pattern" <<<"${words[i++]}" || fail "told [${words[*]}]: not [$*]"
    done
    heard=$(printf '%s | ' "${words[@]}")
    heard=${heard% | }
}

keys 6
[ -z "$(told)" ] || fail "told [$(told)] before any client asked"
name=$(wine "$client" 'Orvenal Kestrine' 2>&1) || fail "the UI Automation client's contact failed: $name"
[ "${name%$'\r'}" = 'Orvenal Kestrine' ] || fail "the window's element is named [$name]"
step "nothing is told before a UI Automation client's first contact, which finds the window named"

mark
keys 6
expectTold 'Six-sided dice: [1-6]'
step "a quick roll of 500 passes by key is told once: $heard"

keys F10 Down Down Return # Options, Quick Rolling: off
keys F10 Down Return      # Options, Show Actual Rolls: on
mark
keys t
expectTold 'Twenty-sided dice: ([0-9]+)\. 1d20: \1 '
step "a single roll is told with its actual rolls: $heard"

# No dice at all, twice: the same words each time, told each time. The count box of the
# four-sided dice, then its picture, then its key on Exit, where the roll left the focus.
click 56 23
xdotool key ctrl+a type 0
mark
click 56 78
keys 4
expectTold 'Four-sided dice: 0\. 0d4: ' 'Four-sided dice: 0\. 0d4: '
step "a click is told, and the same total again is told again: $heard"

keys alt+x
waitFor 30 ended || fail "Alt+X did not end the program"
