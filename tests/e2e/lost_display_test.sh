#!/usr/bin/env bash
# The X server ending under a running saver, in every mode that draws (the
# full-screen saver, the preview, a daemon's window and the root): the run
# ends with status 1 and one line of ours, no text of Xlib's.
set -u
exe=$1
host=$2
source "$(dirname "$0")/saver_env.sh"

lose_display_under() {  # lose_display_under <switch>: runs in a subshell of its own
    start_saver_env 800x600
    local arguments=("$1") sky=800x20+0+0 pid
    if [ "$1" = /p ] || [ "$1" = --window-id ]; then
        "$host" 100 50 400 300 >"$WORK/host_id" &
        within 50 test -s "$WORK/host_id" || fail "$1: the host window did not show"
        arguments+=("$(cat "$WORK/host_id")")
        sky=400x20+100+50
    fi
    "$exe" "${arguments[@]}" 2>"$WORK/stderr" &
    pid=$!
    sky_shows "$sky" || fail "$1: no scene before the server ended: $(cat "$WORK/stderr")"
    # Killed: a server that shuts down destroys the host's window first, and
    # a run whose window is destroyed has ended as asked.
    kill -KILL "$XVFB_PID"
    ends_within "$pid" 100 || fail "$1: the run outlived its display"
    local status
    status=$(exit_status "$pid")
    [ "$status" -eq 1 ] || fail "$1: the run without its display ended with status $status"
    [ "$(cat "$WORK/stderr")" = "wintrel: lost the display $DISPLAY" ] ||
        fail "$1: the run without its display said: $(cat "$WORK/stderr")"
}

for switch in /s /p --window-id --root; do
    (lose_display_under "$switch") || exit 1
done
