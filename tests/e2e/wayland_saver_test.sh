#!/usr/bin/env bash
# /s under sway draws natively: an overlay surface on each output, the
# second at scale 2 with the scene at its real 640x480 pixels, not 320x240
# blown up. The close rules run on the primary's coordinates: the wheel, Tab
# and moves under 3 pixels on one axis leave it running (over the scale-2
# output, in the compositor's space); a move of 3 on both axes, a button and
# another key each end it with status 0, as does an output that comes. A
# second saver started meanwhile ends at once.
set -u
exe=$1
pointer_helper=$2
source "$(dirname "$0")/sway.sh"
start_sway 800x600 640x480@2
export SDL_AUDIODRIVER=dummy

start_pointer "$pointer_helper"

start_saver() {
    "$exe" /s 2>"$WORK/saver.err" &
    pid=$!
    waits_for_scene_on HEADLESS-1 HEADLESS-2 || fail "the scene is not on both outputs: $(cat "$WORK/saver.err")"
}
ends_with_status_0() {  # ends_with_status_0 <what ended it>
    ends_within "$pid" 100 || fail "$1 did not end the saver"
    [ "$(exit_status "$pid")" -eq 0 ] || fail "the saver did not end with status 0 after $1: $(cat "$WORK/saver.err")"
}

place_cursor 960 120
start_saver
for output in HEADLESS-1 HEADLESS-2; do
    whole_scene_in "$WORK/$output.png" || fail "$output does not show the whole scene"
done
[ "$(image_size "$WORK/HEADLESS-1.png")" = 800x600 ] || fail "the first output's picture is not 800x600"
[ "$(image_size "$WORK/HEADLESS-2.png")" = 640x480 ] || fail "the scale-2 output's picture is not 640x480"
# Drawn at 320x240 and doubled, every pixel would equal its neighbour in each 2x2 block.
convert "$WORK/HEADLESS-2.png" -sample 50% -sample 200% "$WORK/doubled.png"
differing=$(compare -metric AE "$WORK/HEADLESS-2.png" "$WORK/doubled.png" null: 2>&1)
[ "${differing%% *}" -gt 5000 ] || fail "the scale-2 output looks doubled: only $differing pixels differ from it"

# A second saver leaves the first alone, as on X11.
timeout 10 "$exe" /s 2>"$WORK/second.err" || fail "a second saver did not end with status 0: $(cat "$WORK/second.err")"
running "$pid" || fail "a second saver ended the first"

pointer scroll 2
pointer move 1 1
pointer move 2 0
wtype -k Tab
wtype -M shift -k Tab -m shift
# Nothing to wait for when nothing happens: a second for the saver to take
# what the compositor sent, had it ended the saver.
sleep 1
running "$pid" || fail "the wheel, Tab, Shift+Tab or a move of 3 by 1 ended the saver: $(cat "$WORK/saver.err")"
pointer move 0 2
ends_with_status_0 "a move of 3 on both axes"

start_saver
pointer click
ends_with_status_0 "a click"

start_saver
wtype a
ends_with_status_0 "a key"

start_saver
swaymsg -q create_output
ends_with_status_0 "a new output"
