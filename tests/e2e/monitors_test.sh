#!/usr/bin/env bash
# /s on two monitors of different sizes, on a real RandR server: a window on
# each, placed at its monitor and showing the whole scene fitted to it; a key
# ends both, and so does a move of 3 pixels on both axes over the second one,
# and a monitor turned off while it runs.
# Usage: monitors_test.sh <wintrel> <side|left>
set -u
exe=$1 layout=$2
source "$(dirname "$0")/saver_env.sh"
source "$(dirname "$0")/xorg_dummy.sh"
start_xorg_dummy "$layout"
WORK=$(mktemp -d)
trap 'stop_xorg_dummy; rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/run SDL_AUDIODRIVER=dummy
mkdir -m 700 "$XDG_RUNTIME_DIR"

case $layout in
side) primary=1024x768+0+0 second=800x600+1024+0 ;;
left) primary=1024x768+800+0 second=800x600+0+0 ;;
esac

geometry_of() {  # geometry_of <window>: WxH+X+Y
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "${WIDTH}x${HEIGHT}+${X}+${Y}"
}

# Waits up to five seconds for the whole scene on the monitor; says what is
# missing when it does not show.
shows_whole_scene() {  # shows_whole_scene <WxH+X+Y>
    within 50 monitor_shows_scene "$1" && return
    whole_scene_in "$WORK/monitor.miff"
    echo "on the monitor at $1"
    return 1
}

monitor_shows_scene() { monitor_shot "$WORK/monitor.miff" "$1" && whole_scene_in "$WORK/monitor.miff" >/dev/null; }

# Starts the saver and checks its windows; sets pid.
start_on_both() {
    "$exe" /s &
    pid=$!
    local windows=() window
    for _ in $(seq 100); do
        mapfile -t windows < <(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)
        [ ${#windows[@]} -ge 2 ] && break
        sleep 0.1
    done
    [ ${#windows[@]} -eq 2 ] || fail "${#windows[@]} windows, wanted one on each of the 2 monitors"
    local geometries
    geometries=$(for window in "${windows[@]}"; do geometry_of "$window"; done | sort | tr '\n' ' ')
    [ "$geometries" = "$(printf '%s\n' "$primary" "$second" | sort | tr '\n' ' ')" ] ||
        fail "the windows lie at $geometries, not at the monitors $primary and $second"
}

# Runs the pointer's moves from one client that stays: the server puts the
# pointer back when the last input-faking client leaves.
xdotool sleep 600 &

# A key ends both.
IFS='x+' read -r _ _ second_left second_top <<<"$second"
xdotool mousemove $((second_left + 100)) $((second_top + 100))
start_on_both
shows_whole_scene "$primary" || fail "the primary monitor does not show the scene"
shows_whole_scene "$second" || fail "the second monitor does not show the scene"
xdotool key x
ends_within "$pid" 30 || fail "a key did not end the saver"
[ "$(exit_status "$pid")" -eq 0 ] || fail "the saver did not end with status 0 after a key"
[ -z "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)" ] || fail "a window was left behind"

# A move of 2 pixels on both axes over the second monitor leaves it; 3 end it.
xdotool mousemove $((second_left + 100)) $((second_top + 100))
start_on_both
xdotool mousemove $((second_left + 102)) $((second_top + 102))
# Nothing to wait for: the saver has had the time to end if it would.
sleep 1
running "$pid" || fail "a move of 2 pixels over the second monitor ended the saver"
xdotool mousemove $((second_left + 103)) $((second_top + 103))
ends_within "$pid" 30 || fail "a move of 3 pixels over the second monitor did not end the saver"
[ "$(exit_status "$pid")" -eq 0 ] || fail "the saver did not end with status 0 after a move"

# A monitor turned off ends it too, with no window left behind.
start_on_both
xrandr --output DUMMY1 --off
ends_within "$pid" 30 || fail "a monitor turned off did not end the saver"
[ "$(exit_status "$pid")" -eq 0 ] || fail "the saver did not end with status 0 after a monitor change"
[ -z "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)" ] || fail "a window was left behind"
