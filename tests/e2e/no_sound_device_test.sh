#!/usr/bin/env bash
# A saver on a machine with no sound device shows its scene, plays nothing and
# says at most one line on stderr: the sound libraries' own reports of the
# failed device lookup stay out of it. SDL picks its audio driver as it would
# for a user; every sound server and card it could find is made absent.
set -u
exe=$1
source "$(dirname "$0")/saver_env.sh"
start_saver_env
unset SDL_AUDIODRIVER AUDIODEV
export PULSE_SERVER=unix:$WORK/no-pulse-server PIPEWIRE_REMOTE=$WORK/no-pipewire ALSA_CARD=WintrelNoSuchCard

"$exe" /s 2>"$WORK/stderr" &
pid=$!
[ -n "$(visible_window_of "$pid")" ] || fail "the saver showed no window"
# The sound starts as the window shows. Nothing to wait for: the device
# lookup has failed by now, and any report of it is on stderr.
sleep 2
running "$pid" || fail "the saver ended by itself"
xdotool key Escape
ends_within "$pid" 30 || fail "a key did not end the saver"
status=$(exit_status "$pid")
[ "$status" -eq 0 ] || fail "the saver ended with status $status, wanted 0"
lines=$(wc -l <"$WORK/stderr")
[ "$lines" -le 1 ] || fail "the saver wrote $lines lines on stderr: $(head -n 20 "$WORK/stderr")"
