#!/usr/bin/env bash
# With no session bus named, neither the saver nor the setup dialog starts
# one: once either has ended, no process it started is left (a bus that
# dbus-launch starts would outlive it, and the accessibility bus with it).
set -u
exe=$1
source "$(dirname "$0")/saver_env.sh"
start_saver_env
unset DBUS_SESSION_BUS_ADDRESS

# Every process that inherits the run's environment carries its mark.
left_behind() {  # left_behind <mark>: the command lines of those still there
    local environ
    for environ in /proc/[0-9]*/environ; do
        grep -qzx "WINTREL_TEST_MARK=$1" "$environ" 2>/dev/null && tr '\0' ' ' <"${environ%/environ}/cmdline" && echo
    done
}

for switch in /s /c; do
    mark=$WORK/$switch
    WINTREL_TEST_MARK=$mark "$exe" "$switch" 2>"$WORK/stderr" &
    pid=$!
    [ -n "$(visible_window_of "$pid")" ] || fail "$switch showed no window: $(cat "$WORK/stderr")"
    kill "$pid"
    ends_within "$pid" 100 || fail "$switch did not end on SIGTERM"
    wait "$pid"
    left=$(left_behind "$mark")
    [ -z "$left" ] || fail "$switch left processes behind: $left"
done
