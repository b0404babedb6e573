#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP close the saver's window as a key would, while
# its sound plays: the process ends with status 0 (the deadline catches a wait
# on the sound device; bench/saver_cpu.sh measures the time). So does the
# settings dialog.
set -u
exe=$1
source "$(dirname "$0")/saver_env.sh"
start_saver_env
# SDL's disk driver writes what the device plays to a file.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$WORK/sound.raw

for signal in TERM INT HUP; do
    rm -f "$SDL_DISKAUDIOFILE"
    "$exe" /s &
    pid=$!
    [ -n "$(visible_window_of "$pid")" ] || fail "no saver window appeared"
    within 50 test -s "$SDL_DISKAUDIOFILE" || fail "the saver plays no sound"
    kill -s "$signal" "$pid"
    ends_within "$pid" 30 || fail "SIG$signal did not end the saver"
    [ "$(exit_status "$pid")" -eq 0 ] || fail "SIG$signal: the saver did not end with status 0"
done

"$exe" /c &
pid=$!
[ -n "$(visible_window_named "^Setup$")" ] || fail "no settings dialog appeared"
kill -TERM "$pid"
ends_within "$pid" 30 || fail "SIGTERM did not end the settings dialog"
[ "$(exit_status "$pid")" -eq 0 ] || fail "SIGTERM: the settings dialog did not end with status 0"
