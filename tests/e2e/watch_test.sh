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

# The saver the watcher runs, once its window shows; empty after the time.
saver_of() {  # saver_of <watcher pid> <seconds>
    local deadline=$((SECONDS + $2)) child=""
    while [ -z "$child" ] && [ "$SECONDS" -le "$deadline" ]; do
        child=$(pgrep -P "$1") || sleep 0.1
    done
    [ -n "$child" ] && [ -n "$(visible_window_of "$child" $((deadline - SECONDS + 1)))" ] && echo "$child"
}

start_watcher() {  # start_watcher <TIME>: sets watcher
    "$exe" --watch --after "$1" 2>"$WORK/watch.err" &
    watcher=$!
}

cycle() {
    start_saver_env
    start_watcher 2s
    local saver next started
    saver=$(saver_of "$watcher" 10)
    [ -n "$saver" ] || fail "no saver on idle: $(cat "$WORK/watch.err")"
    local said="wintrel: watching the X server's idle time on $DISPLAY: the saver after 2 seconds idle"
    [ "$(cat "$WORK/watch.err")" = "$said" ] || fail "the watcher did not say what it watches: $(cat "$WORK/watch.err")"
    grep -E '/lib(gtk|gdk|pango|cairo|glib|gobject|gio|SDL2|asound)' "/proc/$watcher/maps" &&
        fail "the watcher maps a toolkit or SDL"

    timeout 10 "$exe" --watch 2>"$WORK/second.err"
    status=$?
    [ "$status" -eq 0 ] || fail "the second watcher ended with status $status, wanted 0 at once"
    [ "$(cat "$WORK/second.err")" = "wintrel: another watcher watches the X server's idle time on $DISPLAY" ] ||
        fail "the second watcher said: $(cat "$WORK/second.err")"

    started=$(milliseconds)
    xdotool key Escape
    gone_within "$saver" 30 || fail "a key did not end the saver"
    next=$(saver_of "$watcher" 10)
    [ -n "$next" ] || fail "the next idle started no saver"
    [ $(($(milliseconds) - started)) -ge 2000 ] || fail "the next saver came before 2 s of idle"
    running "$watcher" || fail "the watcher ended"

    kill -TERM "$watcher"
    ends_within "$watcher" 20 || fail "SIGTERM did not end the watcher"
    status=$(exit_status "$watcher")
    [ "$status" -eq 0 ] || fail "SIGTERM: the watcher ended with status $status"
    gone_within "$next" 30 || fail "the saver outlived its watcher"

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
    local saver
    saver=$(saver_of "$watcher" 10)
    [ -n "$saver" ] || fail "no saver on idle: $(cat "$WORK/watch.err")"
    kill -KILL "$XVFB_PID"
    ends_within "$watcher" 50 || fail "the watcher outlived its display"
    status=$(exit_status "$watcher")
    [ "$status" -eq 0 ] || fail "the watcher without its display ended with status $status"
    gone_within "$saver" 50 || fail "the saver outlived the display and its watcher"
}

(cycle) || exit 1
(display_ends) || exit 1
