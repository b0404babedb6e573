#!/usr/bin/env bash
# A second /s while one saver runs ends at once with status 0 and leaves the
# first one running.
set -u
saver=$1 background=$3
source "$(dirname "$0")/wine.sh"
start_wine

start_program first "$saver" /s
wait_for_scene "$background" || fail "the first saver never showed the scene"
start_program second "$saver" /s
wait_for_exit "$second" 30
[ "$STATUS" = 0 ] || fail "the second saver's status is $STATUS, wanted 0"
kill -0 "$first" 2>/dev/null || fail "the first saver ended with the second"
wait_for_scene "$background" || fail "the scene is gone after the second start"

xdotool key a
wait_for_exit "$first" 20
[ "$STATUS" = 0 ] || fail "after a key the first saver's status is $STATUS, wanted 0"
