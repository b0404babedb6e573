#!/usr/bin/env bash
# The compositor ending under the full-screen saver, and under a bare --root
# that drew backgrounds on its own connection: the run ends with status 1
# and one line of ours. Only a connection a lock screen passed in
# WAYLAND_SOCKET ends with status 0 when it closes (the background test).
set -u
exe=$1
source "$(dirname "$0")/sway.sh"

lose_compositor_under() {  # lose_compositor_under <switch>: runs in a subshell of its own
    start_sway 800x600
    export SDL_AUDIODRIVER=dummy
    local pid status
    "$exe" "$1" 2>"$WORK/stderr" &
    pid=$!
    waits_for_scene_on HEADLESS-1 || fail "$1: no scene before the compositor ended: $(cat "$WORK/stderr")"
    pkill -KILL -f "sway -c $WORK/sway.conf"
    ends_within "$pid" 100 || fail "$1: the run outlived its compositor"
    status=$(exit_status "$pid")
    [ "$status" -eq 1 ] || fail "$1: the run without its compositor ended with status $status"
    [ "$(cat "$WORK/stderr")" = "wintrel: lost the Wayland display $WAYLAND_DISPLAY" ] ||
        fail "$1: the run without its compositor said: $(cat "$WORK/stderr")"
}

for switch in /s --root; do
    (lose_compositor_under "$switch") || exit 1
done
