#!/usr/bin/env bash
# A "Speed" that is no number: the box captioned with the title reports it; once
# it is dismissed the saver shows the scene standing still, until a key.
set -u
exe=$1
source "$(dirname "$0")/saver_env.sh"
start_saver_env
write_settings '[wintrel]\nSpeed=abc\n'

"$exe" /s 2>"$WORK/stderr" &
pid=$!
box=$(visible_window_named wintrel)
[ -n "$box" ] || fail "no box appeared"
grep -qF "wintrel: 'abc' is not a valid integer value." "$WORK/stderr" || fail "stderr lacks the report"
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$box" | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no saver window after the box"
sky_shows 300x30+650+0 || fail "no scene after the box"
screenshot "$WORK/first.miff"
# Nothing to wait for: a scene that moves would have moved in a second.
sleep 1
screen_differs "$WORK/first.miff" "$WORK/second.miff" && fail "the scene is not still"

xdotool key space
ends_within "$pid" 30 || fail "a key did not end the saver"
[ "$(exit_status "$pid")" -eq 0 ] || fail "the saver did not end with status 0"
