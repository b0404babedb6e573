#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP close the saver's window as a key would: the
# process ends with status 0 at once (the bound catches a wait for the sound
# device; bench/saver_cpu.sh measures the time). So does the settings dialog.
set -u
exe=$1
source "$(dirname "$0")/saver_env.sh"
start_saver_env

for signal in TERM INT HUP; do
    "$exe" /s &
    pid=$!
    [ -n "$(visible_window_of "$pid")" ] || fail "no saver window appeared"
    sleep 0.3
    elapsed=$(time_to_end "$pid" "$signal")
    [ "$elapsed" -le 1000 ] || fail "SIG$signal ended the saver after $elapsed ms"
    [ "$(exit_status "$pid")" -eq 0 ] || fail "SIG$signal: the saver did not end with status 0"
done

"$exe" /c &
pid=$!
[ -n "$(visible_window_named "^Setup$")" ] || fail "no settings dialog appeared"
sleep 0.3
elapsed=$(time_to_end "$pid" TERM)
[ "$elapsed" -le 1000 ] || fail "SIGTERM ended the settings dialog after $elapsed ms"
[ "$(exit_status "$pid")" -eq 0 ] || fail "SIGTERM: the settings dialog did not end with status 0"
