#!/usr/bin/env bash
# The watch mode on X11: the server's idle time starts the saver, a key ends
# it, and the next idle starts it again, never before the idle time; a second
# watcher of the display ends at once; the watcher maps no toolkit and no
# SDL. SIGTERM ends the watcher and its saver with status 0, as SIGINT and
# SIGHUP end it; so does the X server's end, which leaves no saver behind.
# Usage: watch_test.sh <wintrel>
set -u
exe=$1
source "$(dirname "$0")/saver_env.sh"
source "$(dirname "$0")/watch_env.sh"
shows() { [ -n "$(visible_window_of "$1" "$2")" ]; }  # shows <pid> <seconds>
press_key() { xdotool key Escape; }

cycle() {
    start_saver_env
    watch_cycle "the X server's idle time on $DISPLAY"

    kill -TERM "$watcher"
    ends_within "$watcher" 20 || fail "SIGTERM did not end the watcher"
    status=$(exit_status "$watcher")
    [ "$status" -eq 0 ] || fail "SIGTERM: the watcher ended with status $status"
    gone_within "$saver" 30 || fail "the saver outlived its watcher"

    for signal in INT HUP; do
        start_watcher 10
        within 50 test -s "$WORK/watch.err" || fail "SIG$signal: the watcher said nothing"
        kill -s "$signal" "$watcher"
        ends_within "$watcher" 20 || fail "SIG$signal did not end the watcher"
        status=$(exit_status "$watcher")
        [ "$status" -eq 0 ] || fail "SIG$signal: the watcher ended with status $status"
    done
}

display_ends() {
    start_saver_env
    start_watcher 1s
    saver=$(saver_of "$watcher" 10)
    [ -n "$saver" ] || fail "no saver on idle: $(cat "$WORK/watch.err")"
    ends_with_session kill -KILL "$XVFB_PID"
}

(cycle) || exit 1
(display_ends) || exit 1
