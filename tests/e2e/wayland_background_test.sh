#!/usr/bin/env bash
# A bare --root as swaylock-plugin runs it under sway: the connection passed
# in WAYLAND_SOCKET, the whole scene on a background surface of each output,
# or only on the one SWAYLOCK_PLUGIN_OUTPUT_NAME names. Moves, a button and a
# key leave it running: a background takes no input. It ends with status 0
# when the connection ends, and at once on SIGTERM. A name no output has is
# one line and status 1.
set -u
exe=$1
pointer_helper=$2
socket_pass=$3
source "$(dirname "$0")/sway.sh"
start_sway 800x600 640x480
export SDL_AUDIODRIVER=dummy

start_pointer "$pointer_helper"

start_background() {  # start_background [VARIABLE=value...]: sets pass, the helper's pid
    env "$@" "$socket_pass" --timeout 60 "$exe" --root >"$WORK/pass.log" 2>"$WORK/saver.err" &
    pass=$!
}

start_background SWAYLOCK_PLUGIN_OUTPUT_NAME=HEADLESS-2
waits_for_scene_on HEADLESS-2 || fail "the named output does not show the scene: $(cat "$WORK/saver.err")"
scene_on HEADLESS-1 && fail "the output not named shows the scene"
place_cursor 1000 200
pointer move 5 5
pointer click
wtype a
# Nothing to wait for when nothing comes: a second for the saver to take
# what the compositor sent, had it sent anything.
sleep 1
running "$pass" && ! grep -q "ended before" "$WORK/pass.log" ||
    fail "input ended the background: $(cat "$WORK/pass.log" "$WORK/saver.err")"
kill -USR1 "$pass"
ends_within "$pass" 100 || fail "the background did not end with its connection"
[ "$(exit_status "$pass")" -eq 0 ] || fail "the background did not end with status 0: $(cat "$WORK/saver.err")"

start_background
waits_for_scene_on HEADLESS-1 HEADLESS-2 ||
    fail "the scene is not on both outputs: $(cat "$WORK/saver.err")"
[ "$(image_size "$WORK/HEADLESS-2.png")" = 640x480 ] || fail "the second output's picture is not 640x480"
saver=$(pgrep -P "$pass")
kill -TERM "$saver"
ends_within "$pass" 100 || fail "the background did not end on SIGTERM"

SWAYLOCK_PLUGIN_OUTPUT_NAME=HEADLESS-9 timeout 10 "$exe" --root >/dev/null 2>"$WORK/stderr"
status=$?
[ "$status" -eq 1 ] || fail "status $status, not 1, for an output there is not"
[ "$(cat "$WORK/stderr")" = "wintrel: the Wayland compositor has no output HEADLESS-9" ] ||
    fail "said '$(cat "$WORK/stderr")' for an output there is not"
