#!/usr/bin/env bash
# Layer surfaces cover every output at its real pixels: on two outputs of
# different sizes, one at scale 2, each shows its own one-pixel stripes
# whole (at scale 2 they stay one pixel wide: the buffer is the output's
# size, not the surface's), and frames go on at the compositor's pace
# without disturbing what they do not touch. Before each frame the driver
# checks that the pixels it is handed hold the last frame whole: sway copies
# only the damage, so a buffer that missed earlier frames never shows here.
# An output that comes later ends the driver, with status 0.
set -u
driver=$1
source "$(dirname "$0")/sway.sh"
start_sway 800x600 640x480@2

"$driver" >"$WORK/driver.log" 2>&1 &
pid=$!
waits_for_line "$WORK/driver.log" "ready HEADLESS-2" ||
    fail "no surface on the second output: $(cat "$WORK/driver.log")"
grep -q "ready HEADLESS-1 800x600 pixels 800x600" "$WORK/driver.log" || fail "the first output's surface is not 800x600"
grep -q "ready HEADLESS-2 320x240 pixels 640x480" "$WORK/driver.log" ||
    fail "the scale-2 output's surface is not 320x240 in 640x480 pixels: $(grep HEADLESS-2 "$WORK/driver.log")"

# True when the output's picture has its size and the stripes at its corners
# and middle (the block moves lower down).
striped() {  # striped <output> <WIDTHxHEIGHT> <even column's colour> <odd column's colour>
    local file=$WORK/$1.png width=${2%x*} height=${2#*x}
    grab_output "$1" "$file" && [ "$(image_size "$file")" = "$2" ] || return 1
    [ "$(pixels_at "$file" 0 0 1 0 $((width - 1)) 0 $((width / 2)) $((height / 2)) 0 $((height - 1)))" = \
        "$(printf '%s\n' "$3" "$4" "$4" "$3" "$3")" ]
}
ended_why() { grep -E "^(stale|end)" "$WORK/driver.log"; }
within 100 striped HEADLESS-1 800x600 "192 48 48" "128 32 32" ||
    fail "the first output does not show its stripes whole $(ended_why)"
within 100 striped HEADLESS-2 640x480 "48 192 48" "32 128 32" ||
    fail "the scale-2 output does not show one-pixel stripes over its 640x480 pixels $(ended_why)"

# The block moves in the band at three quarters of the height, and nothing else changes.
for output in HEADLESS-1 HEADLESS-2; do
    grab_output "$output" "$WORK/before.png"
    within 100 differs_on "$output" "$WORK/before.png" || fail "$output: the block did not move $(ended_why)"
    read -r width height left top <<<"$(difference_box "$WORK/before.png" "$WORK/after.png" 2>/dev/null)"
    band=$(($(identify -format '%h' "$WORK/before.png") * 3 / 4))
    [ "$top" -ge "$band" ] && [ $((top + height)) -le $((band + 16)) ] ||
        fail "$output: more than the block's band at $band changed (${width}x$height at $left,$top)"
done
running "$pid" || fail "the driver ended: $(ended_why)"

swaymsg -q create_output
ends_within "$pid" 100 || fail "a new output did not end the driver"
[ "$(exit_status "$pid")" -eq 0 ] && grep -q "^end: an output came$" "$WORK/driver.log" ||
    fail "the driver did not end for the new output with status 0: $(ended_why)"
