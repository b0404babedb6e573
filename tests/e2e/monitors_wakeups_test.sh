#!/usr/bin/env bash
# /s on two monitors wakes about as often as on one: each monitor's window
# has a timer of its own, and they tick together. Each waking on its own
# would take nearly twice the wake-ups; the benchmark holds the finer goal.
set -u
exe=$1
source "$(dirname "$0")/saver_env.sh"
source "$(dirname "$0")/xorg_dummy.sh"
start_xorg_dummy side
WORK=$(mktemp -d)
trap 'stop_xorg_dummy; rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/run SDL_AUDIODRIVER=dummy
mkdir -m 700 "$XDG_RUNTIME_DIR"

wakeups_on() {  # wakeups_on <monitors>: the saver's wake-ups a second once it shows on them
    local pid
    "$exe" /s 2>"$WORK/stderr" &
    pid=$!
    within 100 eval "[ \"\$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l)\" -ge $1 ]" ||
        fail "no window on each of $1 monitors: $(cat "$WORK/stderr")"
    within 8 awake "$pid" || fail "the saver on $1 monitors does not step the scene"
    wakeup_rate "$pid" 3
    kill "$pid"
    ends_within "$pid" 100 || fail "SIGTERM did not end the saver"
}

xrandr --output DUMMY1 --off
one=$(wakeups_on 1)
xrandr --output DUMMY1 --mode 800x600_dummy --pos 1024x0
xrandr >/dev/null
two=$(wakeups_on 2)
[ $((two * 10)) -le $((one * 13)) ] || fail "$two wake-ups a second on two monitors against $one on one"
