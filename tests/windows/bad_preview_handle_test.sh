#!/usr/bin/env bash
# /p abc reports the conversion error in the "Application Error" box and exits
# with status 1 once the box is dismissed; a number that names no window exits
# with status 1 without a box, and says so in one line on the standard error
# it was given.
set -u
saver=$1 tools=$2
source "$(dirname "$0")/wine.sh"
start_wine

start_program pid "$saver" /p abc
box=$(shown_window "Application Error")
[ -n "$box" ] || fail "no 'Application Error' box appeared"
text=$(wine "$tools/box_text.exe" "Application Error" 2>/dev/null | tr -d '\r')
[ "$text" = "Exception EConvertError in module Wintrel.scr."$'\n'"'abc' is not a valid integer value." ] ||
    fail "the box says: $text"
xdotool windowfocus --sync "$box" key Return
wait_for_exit "$pid" 20
[ "$STATUS" = 1 ] || fail "after the box the status is $STATUS, wanted 1"

wine "$saver" /p 12345 >/dev/null 2>"$WINE_WORK/stderr" &
pid=$!
wait_for_exit "$pid" 30
[ "$STATUS" = 1 ] || fail "a handle naming no window gave status $STATUS, wanted 1"
[ "$(tr -d '\r' <"$WINE_WORK/stderr")" = "Wintrel.scr: no window 12345 to preview in" ] ||
    fail "a handle naming no window said: $(cat "$WINE_WORK/stderr")"
