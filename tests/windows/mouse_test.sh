#!/usr/bin/env bash
# The full-screen saver sees the mouse in its own coordinates: a move of a pixel
# or two leaves it running, a real move ends it, and so does a button.
set -u
saver=$1 background=$3
source "$(dirname "$0")/wine.sh"
start_wine

xdotool mousemove 320 240
start_program pid "$saver" /s
wait_for_scene "$background" || fail "the scene never covered the screen"
# Nothing shows that the saver took the small moves: fixed pauses give it the
# time to, had they ended it.
xdotool mousemove 322 242 sleep 0.5 mousemove 320 240
wait_for_exit "$pid" 2
[ "$STATUS" = running ] || fail "a move of two pixels ended the saver with status $STATUS"
xdotool mousemove 340 260
wait_for_exit "$pid" 20
[ "$STATUS" = 0 ] || fail "after a real move the saver's status is $STATUS, wanted 0"

start_program pid "$saver" /s
wait_for_scene "$background" || fail "the scene never covered the screen the second time"
xdotool click 1
wait_for_exit "$pid" 20
[ "$STATUS" = 0 ] || fail "after a click the saver's status is $STATUS, wanted 0"
