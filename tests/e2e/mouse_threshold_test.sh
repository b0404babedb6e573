#!/usr/bin/env bash
# Where the pointer rests as the saver starts is its first position: a move of
# 2 pixels on both axes from there leaves the saver running, one of 3 ends it
# with status 0.
set -u
exe=$1
source "$(dirname "$0")/saver_env.sh"
start_saver_env

# A fresh Xvfb's pointer rests at the middle of the screen; it cannot be moved
# before a window exists.
[ "$(xdotool getmouselocation | cut -d' ' -f1-2)" = "x:512 y:384" ] || fail "the pointer does not rest mid-screen"
"$exe" /s &
pid=$!
# The pointer's resting place reaches the saver as its window appears, ahead
# of any move made once it shows.
[ -n "$(visible_window_of "$pid")" ] || fail "no saver window appeared"
xdotool mousemove 514 386
# Nothing to wait for: the saver has had the time to end if it would.
sleep 1
running "$pid" || fail "a move of 2 pixels ended the saver"
xdotool mousemove 515 387
ends_within "$pid" 30 || fail "a move of 3 pixels did not end the saver"
[ "$(exit_status "$pid")" -eq 0 ] || fail "the saver did not end with status 0"
