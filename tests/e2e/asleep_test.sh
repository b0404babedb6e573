#!/usr/bin/env bash
# Unseen, asleep: with the X server's own screen saver on, the full-screen
# saver and the display mode wake at most a few times a second, and with it
# off they step the scene again at once. A key while asleep still ends the
# saver, with status 0.
set -u
exe=$1
source "$(dirname "$0")/saver_env.sh"
start_saver_env 800x600

# Xvfb's screen saver would come on by itself after its idle time.
xset s off
for mode in /s --root; do
    "$exe" "$mode" 2>"$WORK/stderr" &
    pid=$!
    sky_shows 800x20+0+0 || fail "$mode: no scene: $(cat "$WORK/stderr")"
    within 8 awake "$pid" || fail "$mode: only $(wakeup_rate "$pid" 1) wake-ups a second, awake"
    xset s activate
    within 4 asleep "$pid" || fail "$mode: still $(wakeup_rate "$pid" 2) wake-ups a second, asleep"
    xset s reset
    within 8 awake "$pid" || fail "$mode: only $(wakeup_rate "$pid" 1) wake-ups a second after waking"
    screenshot "$WORK/before.miff"
    within 50 screen_differs "$WORK/before.miff" "$WORK/after.miff" || fail "$mode: the scene does not move again"
    kill "$pid"
    ends_within "$pid" 100 || fail "$mode: SIGTERM did not end it"
done

"$exe" /s 2>"$WORK/stderr" &
pid=$!
[ -n "$(visible_window_of "$pid")" ] || fail "no saver window: $(cat "$WORK/stderr")"
xset s activate
within 4 asleep "$pid" || fail "the saver did not fall asleep for the key"
xdotool key a
ends_within "$pid" 100 || fail "a key while asleep did not end the saver"
[ "$(exit_status "$pid")" -eq 0 ] || fail "a key while asleep ended the saver with another status than 0"
