#!/usr/bin/env bash
# --window-id draws into a window another program made, and only there: the
# scene on its rectangle and no window of our own; the small sleigh in a
# window narrower than 640 pixels, kept when it grows, the large one in a
# wider window; the stage follows a resize; SIGSTOP and SIGCONT bring no
# burst of steps; destroying the window ends the run with status 0 at once,
# SIGTERM, SIGINT and SIGHUP as killed by them, which is what a daemon expects
# of a saver it stops (bench/saver_cpu.sh measures how soon). An id that names
# no window is one line and status 1.
set -u
exe=$1
host=$2
source "$(dirname "$0")/saver_env.sh"
start_saver_env

start_host() {  # start_host <left> <top> <width> <height>: sets host_pid and host_id
    rm -f "$WORK/host_id"
    "$host" "$@" >"$WORK/host_id" &
    host_pid=$!
    for _ in $(seq 50); do [ -s "$WORK/host_id" ] && break; sleep 0.1; done
    host_id=$(cat "$WORK/host_id")
}

# Slow enough that the sleigh crosses no edge while the test looks at it.
start_host 100 50 565 500
"$exe" --window-id "$host_id" --speed 20 &
pid=$!
sky_shows 565x20+100+50 || fail "no sky over the window's top"
[ "$(xdotool search --onlyvisible --name . | wc -l)" -eq 1 ] || fail "a window of our own showed"
height=$(motion_height "$pid")
[ "$height" -gt 0 ] && [ "$height" -lt 80 ] || fail "not the small sleigh in a 565 pixel window: $height pixels moved"

xdotool windowsize "$host_id" 900 600
sky_shows 100x20+900+50 || fail "the scene did not follow the window to its new width"
within 50 is_snow 900x20+100+625 || fail "no snow along the grown window's bottom"
height=$(motion_height "$pid")
[ "$height" -gt 0 ] && [ "$height" -lt 80 ] || fail "the sleigh changed as the window grew: $height pixels moved"

# The 60 pixel sleigh moves a pixel every 20 ms: 25 steps in each half second
# it runs between two stops, and 150 more if the 3 s stopped were caught up.
read -r control _ <<<"$(motion_box "$pid")"
read -r width _ <<<"$(motion_box "$pid" 3)"
[ "$width" -lt $((control + 50)) ] ||
    fail "a burst of steps after SIGCONT: $width pixels wide moved, $control with no stop between the screenshots"
running "$pid" || fail "SIGSTOP and SIGCONT ended the run"

kill "$host_pid"
ends_within "$pid" 50 || fail "the run outlived its window"
[ "$(exit_status "$pid")" -eq 0 ] || fail "the run without a window did not end with status 0"

start_host 0 0 800 600
for signal in TERM INT HUP; do
    "$exe" --window-id "$(printf '0x%x' "$host_id")" &
    pid=$!
    sky_shows 800x20+0+0 || fail "no sky over the wide window's top"
    if [ "$signal" = TERM ]; then
        height=$(motion_height "$pid")
        [ "$height" -gt 100 ] || fail "not the large sleigh in an 800 pixel window: $height pixels moved"
    fi
    kill -s "$signal" "$pid"
    ends_within "$pid" 50 || fail "SIG$signal did not end the run"
    [ "$(exit_status "$pid")" -eq $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: the run did not end as killed by it"
    running "$host_pid" || fail "the window went with the run"
done

kill "$host_pid"
wait "$host_pid" 2>/dev/null
"$exe" --window-id "$host_id" 2>"$WORK/stderr" &
pid=$!
ends_within "$pid" 20 || fail "a window id that names no window did not end at once"
[ "$(exit_status "$pid")" -eq 1 ] || fail "a window id that names no window did not end with status 1"
[ "$(cat "$WORK/stderr")" = "wintrel: no window $host_id to draw in" ] ||
    fail "a window id that names no window said: $(cat "$WORK/stderr")"
