#!/usr/bin/env bash
# XScreenSaver itself runs the program: with a ~/.xscreensaver that selects
# `wintrel --root` alone, an activation starts it in the daemon's window (the
# window's _NET_WM_PID names it, the screen shows the scene with the large
# sleigh), a key press makes the daemon end it, and no line of the daemon's
# log about it reports a crash.
set -u
exe=$1
source "$(dirname "$0")/daemon_env.sh"
start_daemon_env "$exe"

cat >"$DAEMON_HOME/.xscreensaver" <<EOT
mode: one
selected: 0
timeout: 1:00:00
lock: False
fade: False
unfade: False
splash: False
programs: $PROGRAM --root \\n
EOT
[ "$(id -u)" -ne 0 ] || chown nobody:nogroup "$DAEMON_HOME/.xscreensaver"
log=$DAEMON_HOME/xscreensaver.log
"${AS_DAEMON_USER[@]}" xscreensaver --no-splash --verbose --log "$log" >/dev/null 2>&1 &
within 200 "${AS_DAEMON_USER[@]}" xscreensaver-command -version >/dev/null 2>&1
"${AS_DAEMON_USER[@]}" xscreensaver-command -activate >/dev/null || fail "the daemon did not take the activation"

pid=$(started_saver)
[ -n "$pid" ] || fail "the daemon started no saver: $(tail -n 20 "$log")"
daemon_window=$(tr '\0' '\n' <"/proc/$pid/environ" | sed -n 's/^XSCREENSAVER_WINDOW=//p')
[[ $daemon_window == 0x* ]] || fail "the daemon named no window: '$daemon_window'"
[ "$(xdotool search --pid "$pid")" = "$((daemon_window))" ] ||
    fail "the window whose _NET_WM_PID is the saver is not the daemon's $daemon_window"
sky_shows 1024x20+0+0 || fail "no sky over the screen's top"
within 50 is_snow 1024x20+0+740 || fail "no snow along the screen's bottom"
# The daemon would log its saver stopped, so motion_height's stops are not
# for it: slow screenshots here only add to the sleigh's climb.
screenshot "$WORK/before.miff"
within 50 screen_differs "$WORK/before.miff" "$WORK/after.miff" || fail "nothing moves on the screen"
read -r _ height _ <<<"$(difference_box "$WORK/before.miff" "$WORK/after.miff")"
[ "$height" -gt 100 ] || fail "not the large sleigh on a 1024 pixel screen: $height pixels moved"

# The daemon may not yet take input just after it blanks: a key each second
# until one ends the saver.
key_ends_saver() { xdotool key a && gone_within "$pid" 10; }
within 20 key_ends_saver || fail "the saver outlived the key press"
grep -E "pid $pid\b|wintrel" "$log" >"$WORK/about_us"
[ -s "$WORK/about_us" ] || fail "the daemon's log never names the saver"
if grep -iE 'crash|abnormal|unexpected|signal|core' "$WORK/about_us"; then
    fail "the daemon reports the saver's end as a failure"
fi
