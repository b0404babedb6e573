#!/usr/bin/env bash
# A video player's XResetScreenSaver heartbeat keeps the watcher's saver away,
# and the watcher sleeps meanwhile; once the heartbeat stops, the idle time
# starts the saver.
# Usage: watch_heartbeat_test.sh <wintrel> <idle_heartbeat>
set -u
exe=$1
heartbeat=$2
source "$(dirname "$0")/saver_env.sh"
start_saver_env

"$heartbeat" &
beating=$!
saver_started() { saver=$(pgrep -P "$watcher"); }

# Three times the heartbeat's period: a busy machine's late beat is no idle time.
"$exe" --watch --after 3s 2>"$WORK/watch.err" &
watcher=$!
within 50 test -s "$WORK/watch.err" || fail "the watcher said nothing"
# Staying idle under the heartbeat is the scenario: five seconds of it.
[ "$(wakeup_rate "$watcher" 5)" -eq 0 ] || fail "the watcher woke up while nothing changed"
saver_started && fail "the saver started under the heartbeat"
running "$watcher" || fail "the watcher ended: $(cat "$WORK/watch.err")"

kill "$beating"
within 100 saver_started || fail "no saver once the heartbeat stopped"
[ -n "$(visible_window_of "$saver")" ] || fail "the saver showed no window"
kill -TERM "$watcher"
ends_within "$watcher" 20 || fail "SIGTERM did not end the watcher"
