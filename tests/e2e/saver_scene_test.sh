#!/usr/bin/env bash
# /s covers the screen with the scene: a grey-blue sky at the top, a warm glow at
# the horizon, and the large sleigh where the flight path puts it; a key ends it
# with status 0.
# Usage: saver_scene_test.sh <wintrel> [Xvfb arguments...]
set -u
exe=$1
source "$(dirname "$0")/saver_env.sh"
start_saver_env 1024x768 "${@:2}"

started=$(milliseconds)
"$exe" /s &
pid=$!
window=$(visible_window_of "$pid")
[ -n "$window" ] || fail "no saver window appeared"
[ "$(xdotool getwindowgeometry "$window" | grep -o '[0-9]*x[0-9]*$')" = 1024x768 ] || fail "not the whole screen"
# Held stopped while each screenshot is taken, so that the sleigh moves only
# while the saver runs, however slow the screenshots.
stopped_with_sky() {
    kill -STOP "$pid"
    is_sky 300x30+650+0 && return
    kill -CONT "$pid"
    return 1
}
within 50 stopped_with_sky || fail "no sky at the top"
screenshot "$WORK/early.miff"
shot_done=$(milliseconds)
kill -CONT "$pid"
sleep 0.5
kill -STOP "$pid"
screenshot "$WORK/late.miff"
kill -CONT "$pid"

read -r red green blue <<<"$(mean_colour "$WORK/early.miff" 300x30+650+0)"
[ "$blue" -gt $((red + 20)) ] && [ "$blue" -gt 60 ] || fail "the top is not a grey-blue sky: $red $green $blue"
read -r red green blue <<<"$(mean_colour "$WORK/early.miff" 300x12+650+440)"
[ "$red" -gt $((blue + 40)) ] && [ "$red" -gt 150 ] || fail "no warm glow at the horizon: $red $green $blue"

# The sleigh's opaque part spans columns 3 to 271 and rows 9 to 146 of its
# 280 x 150 picture, so the two screenshots differ exactly over both places. It
# starts at (4, 164), moves one pixel right per step (the first repaint and each
# 10 ms tick) and one up each time its left becomes a multiple of 4.
read -r width height left top <<<"$(difference_box "$WORK/early.miff" "$WORK/late.miff")"
early_x=$((left - 3))
late_x=$((left + width - 272))
flight_top() { echo $((165 - $1 / 4)); }
near() { [ "$1" -ge $(($2 - 3)) ] && [ "$1" -le $(($2 + 3)) ]; }
steps_possible=$((1 + (shot_done - started) / 10))
[ "$early_x" -ge 5 ] && [ "$early_x" -le $((4 + steps_possible)) ] ||
    fail "the sleigh's left is $early_x, not within the $steps_possible steps it can have made"
[ "$late_x" -gt "$early_x" ] || fail "the sleigh does not fly right ($early_x, then $late_x)"
near "$top" $(($(flight_top "$late_x") + 9)) && near $((top + height)) $(($(flight_top "$early_x") + 147)) ||
    fail "the sleigh is off its flight path: changes over rows $top to $((top + height)) for lefts $early_x and $late_x"

xdotool key x
ends_within "$pid" 30 || fail "a key did not end the saver"
status=$(exit_status "$pid")
[ "$status" -eq 0 ] || fail "exit status $status, wanted 0"
