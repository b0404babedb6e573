#!/usr/bin/env bash
# Unseen, asleep, on sway: the display mode's backgrounds under swaylock, and
# under a fullscreen window on each output, get no frame callbacks, and the
# saver then wakes at most a few times a second. Seen again, it steps the
# scene again.
set -u
exe=$1
source "$(dirname "$0")/sway.sh"
start_sway 800x600 640x480
export SDL_AUDIODRIVER=dummy

as_compositor_user() { "${AS_COMPOSITOR_USER[@]}" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" "$@"; }

wakes_again() {  # wakes_again <what hid it>
    within 8 awake "$pid" || fail "only $(wakeup_rate "$pid" 1) wake-ups a second once $1 went"
    grab_output HEADLESS-2 "$WORK/before.png"
    within 50 differs_on HEADLESS-2 "$WORK/before.png" || fail "the scene does not move again once $1 went"
}

"$exe" --root 2>"$WORK/stderr" &
pid=$!
waits_for_scene_on HEADLESS-1 HEADLESS-2 || fail "no scene on both outputs: $(cat "$WORK/stderr")"
within 8 awake "$pid" || fail "only $(wakeup_rate "$pid" 1) wake-ups a second, awake"

as_compositor_user swaylock -c ff00ff >"$WORK/swaylock.log" 2>&1 &
within 4 asleep "$pid" || fail "still $(wakeup_rate "$pid" 2) wake-ups a second under swaylock"
# Ending swaylock unlocks sway 1.7.
pkill -x swaylock
wakes_again swaylock

# A terminal goes to the focused output: each must be there before the next starts.
terminals() { swaymsg -t get_tree | grep -c '"name": "Wayland Terminal"'; }
for output in HEADLESS-1 HEADLESS-2; do
    swaymsg -q "focus output $output"
    as_compositor_user weston-terminal --fullscreen >/dev/null 2>&1 &
    within 100 eval '[ "$(terminals)" -ge "${output#HEADLESS-}" ]' || fail "no terminal on $output"
done
within 4 asleep "$pid" || fail "still $(wakeup_rate "$pid" 2) wake-ups a second under fullscreen terminals"
pkill -x weston-terminal
wakes_again "the fullscreen terminals"
kill "$pid"
ends_within "$pid" 100 || fail "SIGTERM did not end it"
