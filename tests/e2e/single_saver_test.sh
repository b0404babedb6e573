#!/usr/bin/env bash
# Only one full-screen saver runs at a time: a second /s exits 0 at once and the
# first goes on; once the first has ended, the next /s runs.
set -u
exe=$1
source "$(dirname "$0")/saver_env.sh"
start_saver_env

"$exe" /s &
first=$!
[ -n "$(visible_window_of "$first")" ] || fail "the first saver showed no window"

"$exe" /s &
second=$!
ends_within "$second" 20 || fail "the second saver did not exit at once"
status=$(exit_status "$second")
[ "$status" -eq 0 ] || fail "the second saver's exit status is $status, wanted 0"
[ "$(xdotool search --onlyvisible --class wintrel | wc -l)" -eq 1 ] || fail "a second saver window showed"
running "$first" || fail "the first saver ended with the second"

xdotool key Escape
ends_within "$first" 30 || fail "a key did not end the first saver"
[ "$(exit_status "$first")" -eq 0 ] || fail "the first saver did not end with status 0"

"$exe" /s &
third=$!
[ -n "$(visible_window_of "$third")" ] || fail "no saver ran after the first had ended"
xdotool key Escape
ends_within "$third" 30 || fail "a key did not end the saver started afterwards"
