#!/usr/bin/env bash
# The pointer over an overlay surface, through the tests' virtual pointer:
# where it is as the surface appears is the origin; the wheel and moves of up
# to 2 on either axis leave the driver running; 3 on both axes ends it. The
# moves are over the second output, at scale 2, in the global space. A
# button ends it too. Both ends with status 0.
set -u
driver=$1
pointer_helper=$2
source "$(dirname "$0")/sway.sh"
start_sway 800x600 640x480@2

# One virtual pointer for the whole test: the seat keeps its pointer.
start_pointer "$pointer_helper"

place_cursor 960 120
"$driver" >"$WORK/driver.log" 2>&1 &
pid=$!
waits_for_line "$WORK/driver.log" "^origin 960 120$" ||
    fail "no origin where the cursor was: $(cat "$WORK/driver.log")"
pointer scroll 2
waits_for_line "$WORK/driver.log" "^axis 0 30 kept$" || fail "the wheel did not arrive: $(cat "$WORK/driver.log")"
pointer move 1 1
waits_for_line "$WORK/driver.log" "^moved 961 121$" || fail "a move did not arrive: $(cat "$WORK/driver.log")"
pointer move 2 0
waits_for_line "$WORK/driver.log" "^moved 963 121$" || fail "a move did not arrive: $(cat "$WORK/driver.log")"
running "$pid" || fail "the wheel or a move of 3 by 1 ended the driver"
pointer move 0 2
ends_within "$pid" 100 || fail "a move of 3 on both axes did not end the driver"
[ "$(exit_status "$pid")" -eq 0 ] || fail "the driver did not end with status 0 on the move"
grep -q "^end: pointer moved$" "$WORK/driver.log" ||
    fail "the driver ended for another reason: $(cat "$WORK/driver.log")"

place_cursor 400 300
"$driver" >"$WORK/driver.log" 2>&1 &
pid=$!
waits_for_line "$WORK/driver.log" "^origin 400 300$" ||
    fail "no origin for the second driver: $(cat "$WORK/driver.log")"
pointer click
ends_within "$pid" 100 || fail "a click did not end the driver"
[ "$(exit_status "$pid")" -eq 0 ] || fail "the driver did not end with status 0 on the click"
grep -q "^button 0x110$" "$WORK/driver.log" || fail "the button was not the left one: $(cat "$WORK/driver.log")"
