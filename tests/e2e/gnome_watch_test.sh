#!/usr/bin/env bash
# The watch mode under GNOME's mutter (headless, XWayland for the saver):
# mutter's idle time starts the saver, which goes full screen and takes the
# keyboard from a window just typed into; the user's key ends it and the
# next idle starts it again. GNOME's and KDE's inhibitors keep it away, and
# once one goes the saver waits a whole idle time; GNOME's and the
# freedesktop lock and mutter's blank end a running saver, and none starts
# while they last. A second watcher ends at once, and mutter's end ends the
# watcher with status 0 and leaves no saver. Bare mutter has no session
# manager and no screen saver service: gnome_bus_peer plays them, KDE's
# power management and the user's keyboard too.
# Usage: gnome_watch_test.sh <wintrel> <gnome_bus_peer> <typing_window>
# (mutter runs this script again inside its session: --inside <folder>)
set -u

if [ "${1:-}" != --inside ]; then
    source "$(dirname "$0")/wayland_env.sh"
    start_compositor_env
    mkdir -m 755 "$WORK/bin" "$WORK/e2e"
    install -m 755 "$1" "$2" "$3" "$WORK/bin/"
    install -m 644 "$(dirname "$0")"/*.sh "$WORK/e2e/"
    chmod 755 "$WORK/e2e/gnome_watch_test.sh"
    mkdir -m 700 "$WORK/out"
    [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$WORK/out"
    "${AS_COMPOSITOR_USER[@]}" ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} \
        timeout 150 dbus-run-session -- mutter --headless --wayland --virtual-monitor 1024x768 -- \
        "$WORK/e2e/gnome_watch_test.sh" --inside "$WORK" >"$WORK/mutter.log" 2>&1
    # The session's script outlives mutter, to see its watcher end.
    within 100 test -s "$WORK/out/result" || fail "the test in mutter's session did not end: $(cat "$WORK/mutter.log")"
    [ "$(cat "$WORK/out/result")" = ok ] || fail "$(cat "$WORK/out/result")"
    alive "$(cat "$WORK/out/saver")" && fail "the saver outlived mutter and its watcher"
    exit 0
fi

bin=$2/bin
exe=$bin/wintrel
# The watcher's and the test's files: the one folder mutter's user may write.
WORK=$2/out
OUT=$WORK
source "$(dirname "$0")/saver_env.sh"
source "$(dirname "$0")/watch_env.sh"
trap 'kill $(jobs -p) 2>/dev/null' EXIT
export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=$OUT/config
fail() {
    echo "$*" >"$OUT/result"
    exit 1
}

# Mutter's own idle time, which only the remote desktop's keys set back.
idle_for() { [ "$("$bin/gnome_bus_peer" idle-time)" -ge "$1" ]; }  # idle_for <milliseconds>

mkfifo "$OUT/desktop" "$OUT/keyboard"
"$bin/gnome_bus_peer" desktop <"$OUT/desktop" >"$OUT/desktop.out" &
exec 3>"$OUT/desktop"
"$bin/gnome_bus_peer" keyboard <"$OUT/keyboard" >"$OUT/keyboard.out" &
exec 4>"$OUT/keyboard"
"$bin/typing_window" >"$OUT/typed" &
within 100 grep -q ready "$OUT/desktop.out" || fail "the session manager and screen saver did not come"
within 100 grep -q ready "$OUT/keyboard.out" || fail "mutter's remote desktop did not start"
typing=$(visible_window_named "typing window")
[ -n "$typing" ] || fail "the typing window did not show"
keys_typed() { wc -l <"$OUT/typed"; }

# The user's key (an evdev code), as mutter counts input.
user_key() { echo "$1" >&4; }
# The remote keyboard's first key is lost while mutter makes it: shifts until one arrives.
for _ in $(seq 50); do
    user_key 42
    within 3 test -s "$OUT/typed" && break
done
[ -s "$OUT/typed" ] || fail "the remote desktop's keys did not reach the typing window"
xdotool type --delay 20 typed
within 50 test "$(keys_typed)" -ge 6 || fail "XTEST's keys did not reach the typing window"
[ "$(xdotool getwindowfocus)" = "$typing" ] || fail "the typing window does not have the focus"

shows() { [ -n "$(visible_window_of "$1" "$2")" ]; }  # shows <pid> <seconds>
no_saver_of() { ! pgrep -P "$1" >/dev/null; }

started=$(milliseconds)
user_key 42
watcher_starts_saver "mutter's idle time on the session bus" "org.gnome.SessionManager's inhibitors, \
org.freedesktop.PowerManagement's inhibitors, org.gnome.ScreenSaver's lock, org.freedesktop.ScreenSaver's lock \
and org.gnome.Mutter.DisplayConfig's power saving"
after_idle_time "$started" || fail "the saver came before 2 s of idle"

# Full screen, and the keyboard's: the user's next key goes to the saver.
window=$(visible_window_of "$saver")
[ "$(xdotool getwindowgeometry "$window" | grep -o 'Geometry: .*')" = "Geometry: 1024x768" ] ||
    fail "the saver is not full screen: $(xdotool getwindowgeometry "$window")"
within 50 test "$(xdotool getwindowfocus)" = "$window" ||
    fail "the saver does not have the focus, $(xdotool getwindowfocus) has"
import -window "$window" "$OUT/saver.png"
whole_scene_in "$OUT/saver.png" || fail "the saver does not show the scene"
typed=$(keys_typed)
user_key 30
gone_within "$saver" 50 || fail "the user's key did not end the saver"
[ "$(keys_typed)" -eq "$typed" ] || fail "the key went to the typing window, not the saver"
started=$(milliseconds)
saver=$(saver_of "$watcher" 20)
[ -n "$saver" ] || fail "the next idle started no saver"
[ $(($(milliseconds) - started)) -ge 2000 ] || fail "the next saver came before 2 s of idle"

# Odd signals and answers from the services change nothing, and leave the
# watcher listening: the saver runs on, and the next steps find all as it was.
echo "odd on" >&3
within 100 grep -q "answered IsInhibited oddly" "$OUT/desktop.out" ||
    fail "the watcher did not ask after the odd signal"
echo "odd off" >&3
running "$watcher" || fail "odd signals ended the watcher"
alive "$saver" || fail "odd signals ended the saver"

# Each inhibitor: no saver while it holds, and a whole idle time after it goes.
for inhibitor in session-manager power-management; do
    echo "$inhibitor on" >&3
    user_key 30
    gone_within "$saver" 50 || fail "the user's key did not end the saver"
    within 100 idle_for 3000 || fail "mutter's idle time did not grow"
    no_saver_of "$watcher" || fail "a saver came while $inhibitor inhibited idle"
    echo "$inhibitor off" >&3
    started=$(milliseconds)
    saver=$(saver_of "$watcher" 20)
    [ -n "$saver" ] || fail "no saver after $inhibitor's inhibitor went"
    [ $(($(milliseconds) - started)) -ge 2000 ] || fail "the saver came before 2 s after $inhibitor's inhibitor went"
done

# Each lock, and mutter's blank, ends the saver, and none comes while it lasts.
for cover in gnome-screensaver freedesktop-screensaver power-save; do
    echo "$cover on" >&3
    gone_within "$saver" 50 || fail "$cover did not end the saver"
    user_key 30
    within 100 idle_for 3000 || fail "mutter's idle time did not grow"
    no_saver_of "$watcher" || fail "a saver came under $cover"
    echo "$cover off" >&3
    user_key 30
    saver=$(saver_of "$watcher" 20)
    [ -n "$saver" ] || fail "no saver on idle after $cover"
done

# Mutter's end is the session's: the watcher ends with status 0, and no saver stays.
echo "$saver" >"$OUT/saver"
kill -TERM "$PPID"
ends_within "$watcher" 100 || fail "the watcher outlived mutter"
status=$(exit_status "$watcher")
[ "$status" -eq 0 ] || fail "the watcher ended with status $status when mutter ended"
echo ok >"$OUT/result"
