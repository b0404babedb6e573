#!/usr/bin/env bash
# WINTREL_BACKEND=x11 under sway: /s draws through XWayland instead of the
# layer shell, shows the whole scene on the output, and a key ends it with
# status 0.
set -u
exe=$1
SWAY_XWAYLAND=force
source "$(dirname "$0")/sway.sh"
start_sway 800x600
export SDL_AUDIODRIVER=dummy
use_xwayland

WINTREL_BACKEND=x11 "$exe" /s 2>"$WORK/saver.err" &
pid=$!
window=$(visible_window_of "$pid" 30)
[ -n "$window" ] || fail "no X11 window through XWayland: $(cat "$WORK/saver.err")"
waits_for_scene_on HEADLESS-1 || fail "the output does not show the scene: $(whole_scene_in "$WORK/HEADLESS-1.png")"
wtype a
ends_within "$pid" 100 || fail "a key did not end the saver"
[ "$(exit_status "$pid")" -eq 0 ] || fail "the saver did not end with status 0: $(cat "$WORK/saver.err")"
