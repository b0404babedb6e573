#!/usr/bin/env bash
# /s under Wine on two monitors of a real RandR server, the second one left of
# the primary (at a negative x for Windows): a window at each monitor's
# rectangle, and a key or a click over either ends both with status 0, as a
# change of the monitors does. At 150 % (LogPixels 144) the windows still cover the
# monitors exactly.
set -u
saver=$1 tools=$2
source "$(dirname "$0")/wine.sh"
source "$(dirname "$0")/../e2e/xorg_dummy.sh"
start_xorg_dummy left
XVFB_PID=""
make_wine_prefix
trap 'stop_wine; stop_xorg_dummy' EXIT
monitors="1024x768+800+0 800x600+0+0"  # the primary's, then the second's, in X's coordinates

saver_windows() {  # the saver's windows on the screen, as sorted WxH+X+Y
    local window
    for window in $(xdotool search --onlyvisible --class wintrel.scr 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [ "$WIDTH" -gt 1 ] && echo "${WIDTH}x${HEIGHT}+${X}+${Y}"
    done | sort | tr '\n' ' '
}

# scene_at <WxH+X+Y>: the monitor there shows a picture of many colours, not
# a bare window.
scene_at() {
    monitor_shot "$WINE_WORK/monitor.png" "$1" && [ "$(convert "$WINE_WORK/monitor.png" -format %k info:)" -gt 200 ]
}

# Starts the saver and waits for its windows at the monitors, each drawn;
# sets pid.
start_on_both() {
    local wanted monitor
    wanted=$(printf '%s\n' $monitors | sort | tr '\n' ' ')
    start_program pid "$saver" /s
    wait_until 30 eval '[ "$(saver_windows)" = "$wanted" ]' ||
        fail "$1: the saver's windows lie at '$(saver_windows)', not at the monitors '$wanted'"
    for monitor in $monitors; do
        wait_until 30 scene_at "$monitor" || fail "$1: the monitor at $monitor does not show the scene"
    done
}

xdotool sleep 600 &  # the server puts the pointer back when the last faking client leaves
xdotool mousemove 100 100  # over the second monitor
start_on_both "at 100 %"
xdotool key x
wait_for_exit "$pid" 20
[ "$STATUS" = 0 ] || fail "after a key the saver's status is $STATUS, wanted 0"
[ -z "$(saver_windows)" ] || fail "windows left behind after a key: $(saver_windows)"

start_on_both "again"
xdotool click 1
wait_for_exit "$pid" 20
[ "$STATUS" = 0 ] || fail "after a click over the second monitor the saver's status is $STATUS, wanted 0"

wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
wineserver -k 2>/dev/null
start_on_both "at 150 %"
xdotool key x
wait_for_exit "$pid" 20
[ "$STATUS" = 0 ] || fail "at 150 % the saver's status after a key is $STATUS, wanted 0"

# A change of the monitors while it runs ends it too.
start_on_both "before a monitor change"
wine "$tools/display_change.exe" 2>/dev/null
wait_for_exit "$pid" 20
[ "$STATUS" = 0 ] || fail "after a monitor change the saver's status is $STATUS, wanted 0"
[ -z "$(saver_windows)" ] || fail "windows left behind after a monitor change: $(saver_windows)"
