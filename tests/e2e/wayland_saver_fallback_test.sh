#!/usr/bin/env bash
# /s on a compositor without a layer shell (weston): X11 when there is an X
# display (XWayland's, here an Xvfb), else the one line of no display.
# WINTREL_BACKEND=wayland says what the compositor lacks instead, and a value
# it does not know is named. Status 1 for each line, at once.
set -u
exe=$1
source "$(dirname "$0")/weston.sh"
start_weston
export SDL_AUDIODRIVER=dummy

expect_line() {  # expect_line <line> [VARIABLE=value...]
    local status
    env "${@:2}" timeout 10 "$exe" /s >/dev/null 2>"$WORK/stderr"
    status=$?
    [ "$status" -eq 1 ] || fail "status $status, not 1 (${*:2})"
    [ "$(cat "$WORK/stderr")" = "$1" ] || fail "said '$(cat "$WORK/stderr")', not '$1' (${*:2})"
}

expect_line "wintrel: cannot open display: DISPLAY is not set"
expect_line "wintrel: the Wayland compositor offers no zwlr_layer_shell_v1" WINTREL_BACKEND=wayland
expect_line 'wintrel: WINTREL_BACKEND must be x11 or wayland, not "wayland1"' WINTREL_BACKEND=wayland1

start_xvfb 800x600
trap 'kill $(jobs -p) 2>/dev/null; kill "$XVFB_PID" 2>/dev/null; rm -rf "$WORK"' EXIT
"$exe" /s 2>"$WORK/stderr" &
pid=$!
window=$(visible_window_of "$pid" 30)
[ -n "$window" ] || fail "no X11 window on weston without a layer shell: $(cat "$WORK/stderr")"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "${WIDTH}x$HEIGHT" = 800x600 ] || fail "the X11 window is ${WIDTH}x$HEIGHT, not the screen's 800x600"
