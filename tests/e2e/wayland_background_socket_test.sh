#!/usr/bin/env bash
# The lock screen's background, as swaylock-plugin runs it: a connection
# passed in WAYLAND_SOCKET, background-layer surfaces that take no input, on
# every output or the one named. When the helper ends the connection with
# shutdown(2), the driver ends with status 0.
set -u
driver=$1
pointer_helper=$2
socket_pass=$3
source "$(dirname "$0")/sway.sh"
start_sway 800x600 640x480

start_pointer "$pointer_helper"

shows() {  # shows <output> <colour of an even column>
    grab_output "$1" "$WORK/$1.png" && [ "$(pixels_at "$WORK/$1.png" 0 0)" = "$2" ]
}

# Only the named output; no input reaches the driver.
"$socket_pass" --timeout 20 "$driver" --background --output HEADLESS-2 >"$WORK/driver.log" 2>&1 &
pass=$!
waits_for_line "$WORK/driver.log" "ready HEADLESS-2" ||
    fail "no surface through the passed socket: $(cat "$WORK/driver.log")"
within 100 shows HEADLESS-2 "48 192 48" || fail "the named output does not show the background"
shows HEADLESS-1 "192 48 48" && fail "the output not named shows the background"
place_cursor 900 100
pointer move 5 5
pointer click
wtype a
# Nothing to wait for when nothing comes: a second for the driver to take
# what the compositor sent, had it sent anything.
sleep 1
grep -E "^(origin|moved|button|key)" "$WORK/driver.log" && fail "input reached the background"
grep -q "^end:" "$WORK/driver.log" && fail "the driver ended: $(cat "$WORK/driver.log")"
kill -USR1 "$pass"
ends_within "$pass" 100 || fail "the driver did not end after the shutdown"
[ "$(exit_status "$pass")" -eq 0 ] || fail "the driver did not end with status 0: $(cat "$WORK/driver.log")"
grep -q "^end: disconnected$" "$WORK/driver.log" || fail "the driver did not see the connection end"

# Every output.
"$socket_pass" --timeout 20 "$driver" --background >"$WORK/driver.log" 2>&1 &
pass=$!
within 100 shows HEADLESS-1 "192 48 48" || fail "the first output does not show the background"
within 100 shows HEADLESS-2 "48 192 48" || fail "the second output does not show the background"
kill -USR1 "$pass"
ends_within "$pass" 100 || fail "the driver did not end after the second shutdown"
[ "$(exit_status "$pass")" -eq 0 ] || fail "the driver did not end with status 0 the second time"
