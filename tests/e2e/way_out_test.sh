#!/usr/bin/env bash
# A key, a click or a move of 3 pixels on both axes takes the saver's window
# off the screen at once, and the saver ends with status 0. The bound only
# catches a window left up behind the tear-down; bench/saver_cpu.sh measures
# the time against its goal on a quiet machine.
set -u
exe=$1
off_screen_time=$2
source "$(dirname "$0")/saver_env.sh"
start_saver_env

for input in key click move; do
    "$exe" /s &
    pid=$!
    window=$(visible_window_of "$pid")
    [ -n "$window" ] || fail "$input: no saver window appeared"
    # The pointer's resting place reaches the saver as the window shows.
    sleep 0.3
    elapsed=$("$off_screen_time" "$window" "$input") || fail "$input: the window stayed on the screen"
    [ "$elapsed" -le 1000 ] || fail "$input: the window left the screen after $elapsed ms"
    ends_within "$pid" 30 || fail "$input: the saver did not end"
    [ "$(exit_status "$pid")" -eq 0 ] || fail "$input: the saver did not end with status 0"
done
