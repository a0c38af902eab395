# What the end-to-end scripts share, sourced by them: reporting steps, failing with what the
# program printed, waiting for a condition, and finding windows as a user sees them.
# A script sets pid (the program's process) and may set log (where the program writes).
e2e="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
pid=
log=

step() { echo "ok - $*"; }
fail() {
    echo "FAIL: $*"
    [ -n "$log" ] && cat "$log" 2>/dev/null
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}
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
windowNamed() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
hasWindow() { [ -n "$(windowNamed "$1")" ]; }
isActive() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
ended() { ! kill -0 "$pid" 2>/dev/null; }
# What the taskbar knows of a window: "in_taskbar=0 frame=X,Y,W,H"
taskbarView() { /usr/bin/python3 "$e2e/window-manager.py" "$1" 2>/dev/null; }
