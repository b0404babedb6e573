#!/usr/bin/env bash
# /p <id> lays the scene exactly over the given window's rectangle and ignores
# the mouse moving; a key ends it with status 0, and so does the host window
# going away. An id that names no window ends at once with status 1, shows
# nothing and says so in one line on stderr.
set -u
exe=$1
host=$2
source "$(dirname "$0")/saver_env.sh"
start_saver_env

"$host" 100 50 152 112 >"$WORK/host_id" &
host_pid=$!
for _ in $(seq 50); do [ -s "$WORK/host_id" ] && break; sleep 0.1; done
host_id=$(cat "$WORK/host_id")
"$exe" /p "$host_id" &
pid=$!
window=$(visible_window_of "$pid")
[ -n "$window" ] || fail "no preview window appeared"
geometry=$(xdotool getwindowgeometry "$window" | tr -s ' \n' ' ')
[[ "$geometry" == *"Position: 100,50 "*"Geometry: 152x112 "* ]] || fail "not on the host's rectangle: $geometry"
sky_shows 152x20+100+50 || fail "no sky over the host's top"

for position in "120 60" "130 90" "240 150" "20 20" "500 400" "110 70"; do
    xdotool mousemove $position
    sleep 0.1
done
# Nothing to wait for: the preview has had the time to end if it would.
sleep 1
running "$pid" || fail "moving the mouse ended the preview"
xdotool key Return
ends_within "$pid" 30 || fail "a key did not end the preview"
[ "$(exit_status "$pid")" -eq 0 ] || fail "the preview did not end with status 0"

"$exe" /p "$host_id" &
pid=$!
[ -n "$(visible_window_of "$pid")" ] || fail "no second preview window appeared"
kill "$host_pid"
ends_within "$pid" 30 || fail "the preview outlived its host window"
[ "$(exit_status "$pid")" -eq 0 ] || fail "the preview without a host did not end with status 0"

"$exe" /p "$host_id" 2>"$WORK/stderr" &
pid=$!
ends_within "$pid" 20 || fail "a preview of no window did not end at once"
[ "$(exit_status "$pid")" -eq 1 ] || fail "a preview of no window did not end with status 1"
[ -z "$(xdotool search --onlyvisible --name . 2>/dev/null)" ] || fail "a preview of no window showed something"
[ "$(cat "$WORK/stderr")" = "wintrel: no window $host_id to preview in" ] ||
    fail "a preview of no window said: $(cat "$WORK/stderr")"
