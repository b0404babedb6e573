#!/usr/bin/env bash
# The scene shows while the sound device is still opening: here a device that
# opens only once something reads what it plays (SDL's disk driver writing
# into a FIFO). Once it is open the sound plays; a key ends the saver with
# status 0.
set -u
exe=$1
source "$(dirname "$0")/saver_env.sh"
start_saver_env
mkfifo "$WORK/device"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$WORK/device

"$exe" /s 2>/dev/null &
pid=$!
[ -n "$(visible_window_of "$pid" 5)" ] || fail "no window while the sound device opens"
sky_shows 300x30+650+0 || fail "no scene while the sound device opens"

sound_played() { [ "$(tr -d '\000' <"$WORK/played.raw" | wc -c)" -gt 1000 ]; }

# The reader stays until the saver has gone: a device without one breaks.
cat "$WORK/device" >"$WORK/played.raw" &
within 50 sound_played || fail "no sound once the device opened"
xdotool key x
ends_within "$pid" 30 || fail "a key did not end the saver"
[ "$(exit_status "$pid")" -eq 0 ] || fail "the saver did not end with status 0"
