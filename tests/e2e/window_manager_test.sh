#!/usr/bin/env bash
# Under a window manager with a panel (openbox and tint2) the saver still
# covers every pixel of the screen, the panel's too, takes the keyboard and
# ends on a key with status 0. It asks for that as window managers expect
# (full screen, no border, no taskbar entry), which the screenshot alone
# cannot tell: openbox lets a window of the screen's size cover its panel
# either way.
set -u
exe=$1
source "$(dirname "$0")/saver_env.sh"
start_saver_env 1024x768
export XDG_CACHE_HOME=$WORK/cache

# How many pixels of a rectangle differ between two screenshots.
differing_pixels() {  # differing_pixels <file> <file> <WIDTHxHEIGHT+LEFT+TOP>
    convert "$1" -crop "$3" +repage "$WORK/first.miff"
    convert "$2" -crop "$3" +repage "$WORK/second.miff"
    compare -metric AE "$WORK/first.miff" "$WORK/second.miff" null: 2>&1
}

# True when a screenshot, left in the file, shows the whole scene.
scene_in_screenshot() { screenshot "$1" && whole_scene_in "$1" >/dev/null; }  # scene_in_screenshot <file>

# How many pixels of the panel's place differ from the bare scene in a new
# screenshot, left in the file.
panel_place_change() {  # panel_place_change <file>
    screenshot "$1"
    differing_pixels "$WORK/bare.miff" "$1" "$area"
}
panel_shows() { [ "$(panel_place_change "$WORK/panel.miff")" -gt 0 ]; }
scene_covers_panel() { [ "$(panel_place_change "$WORK/covered.miff")" = 0 ]; }
has_keyboard() { [ "$(xdotool getwindowfocus)" = "$1" ]; }  # has_keyboard <window>

# The scene as the saver shows it on a bare server, where nothing can be in its way.
"$exe" /s &
pid=$!
[ -n "$(visible_window_of "$pid")" ] || fail "no saver window on the bare server"
within 50 scene_in_screenshot "$WORK/bare.miff" || fail "no scene on the bare server"
xdotool key x
ends_within "$pid" 30 || fail "a key did not end the saver on the bare server"

# A loaded machine (the sanitizer build beside other tests) starts it slowly.
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
done
running "$XVFB_PID" || fail "the X server ended"
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ||
    fail "the window manager did not start: $(tail -n 5 "$WORK/openbox.log")"
tint2 >/dev/null 2>&1 &
panel=$(timeout 10 xdotool search --sync --onlyvisible --class tint2 2>/dev/null | head -n 1)
[ -n "$panel" ] || fail "the panel did not show"
eval "$(xdotool getwindowgeometry --shell "$panel")"
area=${WIDTH}x${HEIGHT}+${X}+${Y}
within 50 panel_shows || fail "the panel cannot be told from the scene"

"$exe" /s &
pid=$!
window=$(visible_window_of "$pid")
[ -n "$window" ] || fail "no saver window under the window manager"
within 50 scene_covers_panel ||
    fail "$(differing_pixels "$WORK/bare.miff" "$WORK/covered.miff" "$area") pixels of the panel's place are not the scene's"
[ "$(xdotool getwindowgeometry "$window" | tr -s ' \n' ' ')" = "Window $window Position: 0,0 (screen: 0) Geometry: 1024x768 " ] ||
    fail "not the whole screen: $(xdotool getwindowgeometry "$window")"
within 50 has_keyboard "$window" || fail "the saver does not have the keyboard"
states=$(xprop -id "$window" _NET_WM_STATE _NET_FRAME_EXTENTS)
[[ "$states" == *_NET_WM_STATE_FULLSCREEN* && "$states" == *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
    fail "not full screen and off the taskbar: $states"
[[ "$states" == *"_NET_FRAME_EXTENTS(CARDINAL) = 0, 0, 0, 0"* ]] || fail "the window manager framed it: $states"
xdotool key x
ends_within "$pid" 30 || fail "a key did not end the saver"
[ "$(exit_status "$pid")" -eq 0 ] || fail "the saver did not end with status 0"
