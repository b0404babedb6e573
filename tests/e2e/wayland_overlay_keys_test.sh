#!/usr/bin/env bash
# Keys on an overlay surface with the keyboard to itself: Tab and Shift+Tab
# leave the driver running, another key ends it with status 0. The seat has
# no keyboard until wtype makes its virtual one: each wtype first waits, so
# the driver has taken the keyboard the compositor then announces.
set -u
driver=$1
source "$(dirname "$0")/sway.sh"
start_sway 800x600 640x480

"$driver" >"$WORK/driver.log" 2>&1 &
pid=$!
waits_for_line "$WORK/driver.log" "ready HEADLESS-2" || fail "no surfaces: $(cat "$WORK/driver.log")"
wtype -s 400 -k Tab
waits_for_line "$WORK/driver.log" "key 0xff09 kept" || fail "Tab did not arrive: $(cat "$WORK/driver.log")"
wtype -s 400 -M shift -k Tab -m shift
waits_for_line "$WORK/driver.log" "key 0xff09 shift kept" || fail "Shift+Tab did not arrive: $(cat "$WORK/driver.log")"
running "$pid" || fail "Tab or Shift+Tab ended the driver"
wtype -s 400 a
ends_within "$pid" 30 || fail "a key did not end the driver"
[ "$(exit_status "$pid")" -eq 0 ] || fail "the driver did not end with status 0"
grep -q "^key 0x61$" "$WORK/driver.log" || fail "the key was not 'a': $(cat "$WORK/driver.log")"
