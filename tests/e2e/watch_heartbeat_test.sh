#!/usr/bin/env bash
# A video player's XResetScreenSaver heartbeat keeps the watcher's saver away,
# and the watcher sleeps meanwhile; once the heartbeat stops, the idle time
# starts the saver.
# Usage: watch_heartbeat_test.sh <wintrel> <idle_heartbeat>
set -u
exe=$1
heartbeat=$2
source "$(dirname "$0")/saver_env.sh"
source "$(dirname "$0")/watch_env.sh"
shows() { [ -n "$(visible_window_of "$1" "$2")" ]; }  # shows <pid> <seconds>
start_saver_env

"$heartbeat" &
beating=$!
# Three times the heartbeat's period: a busy machine's late beat is no idle time.
start_watcher 3s
held_off "nothing changed" "the heartbeat"
running "$watcher" || fail "the watcher ended: $(cat "$WORK/watch.err")"

kill "$beating"
saver=$(saver_of "$watcher" 20)
[ -n "$saver" ] || fail "no saver once the heartbeat stopped"
kill -TERM "$watcher"
ends_within "$watcher" 20 || fail "SIGTERM did not end the watcher"
