#!/usr/bin/env bash
# A key, a click or a move of 3 pixels on both axes takes the saver's window
# off the screen at once, and the saver ends with status 0. The deadline only
# catches a window left up; bench/saver_cpu.sh measures the time against its
# goal on a quiet machine.
set -u
exe=$1
off_screen_time=$2
source "$(dirname "$0")/saver_env.sh"
start_saver_env

for input in key click move; do
    "$exe" /s &
    pid=$!
    window=$(visible_window_of "$pid")
    # The pointer's resting place reaches the saver as the window appears,
    # ahead of any input faked once it shows.
    [ -n "$window" ] || fail "$input: no saver window appeared"
    "$off_screen_time" "$window" "$input" 5 >/dev/null || fail "$input: the window stayed on the screen"
    ends_within "$pid" 30 || fail "$input: the saver did not end"
    [ "$(exit_status "$pid")" -eq 0 ] || fail "$input: the saver did not end with status 0"
done
