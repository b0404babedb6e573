#!/usr/bin/env bash
# The watch mode under KWin, whose idle time comes through the standard
# ext_idle_notifier_v1: the cycle of watch_env.sh. A window holding an idle
# inhibitor, as a video player does, keeps the saver away and the watcher
# asleep; once it lets go, the saver comes after the idle time. KWin's end
# ends the watcher with status 0 and leaves no saver behind.
# Usage: kwin_watch_test.sh <wintrel> <kwin_user>
set -u
exe=$1
source "$(dirname "$0")/kwin.sh"
source "$(dirname "$0")/watch_env.sh"
export SDL_AUDIODRIVER=dummy

# KWin lets no other client take pictures of the screen. A saver that has
# not shown takes no keys, and the key is what ends it in the cycle.
shows() { running "$1"; }  # shows <pid> <seconds>
press_key() { kwin_user key; }

start_kwin "$2"
description="the compositor's idle time (ext_idle_notifier_v1) on wayland-kwin"
watch_cycle "$description"
kill -TERM "$watcher"
ends_within "$watcher" 20 || fail "SIGTERM did not end the watcher"
gone_within "$saver" 30 || fail "the saver outlived its watcher"

kwin_user inhibit
start_watcher 2s
within 50 test -s "$WORK/watch.err" || fail "the watcher said nothing"
# Staying idle under the inhibitor is the scenario: five seconds of it.
[ "$(wakeup_rate "$watcher" 5)" -eq 0 ] || fail "the watcher woke up while the session was inhibited"
pgrep -P "$watcher" >/dev/null && fail "the saver started under the inhibitor"
released=$(milliseconds)
kwin_user release
saver=$(saver_of "$watcher" 10)
[ -n "$saver" ] || fail "no saver once the inhibitor let go: $(cat "$WORK/watch.err")"
after_idle_time "$released" || fail "the saver came before 2 s of idle after the inhibitor"

ends_with_session kill -TERM "$KWIN_PID"
