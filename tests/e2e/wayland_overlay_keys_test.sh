#!/usr/bin/env bash
# Keys on an overlay surface with the keyboard to itself: Tab and Shift+Tab
# leave the driver running, another key ends it with status 0.
set -u
driver=$1
source "$(dirname "$0")/sway.sh"
start_sway 800x600 640x480

"$driver" >"$WORK/driver.log" 2>&1 &
pid=$!
waits_for_line "$WORK/driver.log" "^keyboard " || fail "the keyboard did not enter: $(cat "$WORK/driver.log")"
wtype -k Tab
waits_for_line "$WORK/driver.log" "key 0xff09 kept" || fail "Tab did not arrive: $(cat "$WORK/driver.log")"
wtype -M shift -k Tab -m shift
waits_for_line "$WORK/driver.log" "key 0xff09 shift kept" || fail "Shift+Tab did not arrive: $(cat "$WORK/driver.log")"
running "$pid" || fail "Tab or Shift+Tab ended the driver"
wtype a
ends_within "$pid" 100 || fail "a key did not end the driver"
[ "$(exit_status "$pid")" -eq 0 ] || fail "the driver did not end with status 0"
grep -q "^key 0x61$" "$WORK/driver.log" || fail "the key was not 'a': $(cat "$WORK/driver.log")"
