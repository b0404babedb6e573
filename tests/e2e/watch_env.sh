# Sourced by the watch mode's tests once their session's own environment is
# set: the watcher, the saver it runs, and the cycle every session goes
# through. The test defines shows <pid> <seconds> (true once that saver is on
# the screen, within the time) and, for watch_cycle, press_key (a key, as
# the user types it).

start_watcher() {  # start_watcher <TIME>: sets watcher; what it says goes to $WORK/watch.err
    "$exe" --watch --after "$1" 2>"$WORK/watch.err" &
    watcher=$!
}

# The saver the watcher runs, once it shows; empty after the time.
saver_of() {  # saver_of <watcher pid> <seconds>
    local deadline=$((SECONDS + $2)) child=""
    while [ -z "$child" ] && [ "$SECONDS" -le "$deadline" ]; do
        child=$(pgrep -P "$1") || sleep 0.1
    done
    [ -n "$child" ] && shows "$child" $((deadline - SECONDS + 1)) && echo "$child"
}

# True when 2 s of idle have passed since the time (milliseconds). KWin's
# timers, as Qt's coarse ones may, go off up to a twentieth early.
after_idle_time() { [ $(($(milliseconds) - $1)) -ge 1900 ]; }  # after_idle_time <milliseconds>

# The watcher with 2 s of idle runs the saver and says once what it watches,
# and what it heeds on the session bus when told; it maps no toolkit, GLib
# or SDL; a second watcher of the session ends at once with status 0. Leaves
# the saver in saver, with the watcher running.
watcher_starts_saver() {  # watcher_starts_saver <what it watches, as it says it> [<what it heeds>]
    start_watcher 2s
    local said="wintrel: watching $1: the saver after 2 seconds idle" status
    [ -n "${2:-}" ] && said+=$'\n'"wintrel: also heeding $2 on the session bus"
    saver=$(saver_of "$watcher" 20)
    [ -n "$saver" ] || fail "no saver on idle: $(cat "$WORK/watch.err")"
    [ "$(cat "$WORK/watch.err")" = "$said" ] || fail "the watcher did not say what it watches: $(cat "$WORK/watch.err")"
    grep -E '/lib(gtk|gdk|pango|cairo|glib|gobject|gio|SDL2|asound)' "/proc/$watcher/maps" &&
        fail "the watcher maps a toolkit, GLib or SDL"

    timeout 10 "$exe" --watch 2>"$WORK/second.err"
    status=$?
    [ "$status" -eq 0 ] || fail "the second watcher ended with status $status, wanted 0 at once"
    [ "$(cat "$WORK/second.err")" = "wintrel: another watcher watches $1" ] ||
        fail "the second watcher said: $(cat "$WORK/second.err")"
}

# The first saver as watcher_starts_saver has it; then a key ends the saver
# and the next idle, never sooner, starts the next one. Leaves that one in
# saver, with the watcher running.
watch_cycle() {  # watch_cycle <what the watcher watches, as it says it>
    local started
    watcher_starts_saver "$1"

    started=$(milliseconds)
    press_key
    gone_within "$saver" 30 || fail "a key did not end the saver"
    saver=$(saver_of "$watcher" 10)
    [ -n "$saver" ] || fail "the next idle started no saver"
    after_idle_time "$started" || fail "the next saver came before 2 s of idle"
    running "$watcher" || fail "the watcher ended"
}

# The watcher just started stays asleep and starts no saver while the user
# stays idle under what holds idle off: five seconds of it, the scenario.
held_off() {  # held_off <while what> <under what>
    within 50 test -s "$WORK/watch.err" || fail "the watcher said nothing"
    [ "$(wakeup_rate "$watcher" 5)" -eq 0 ] || fail "the watcher woke up while $1"
    pgrep -P "$watcher" >/dev/null && fail "the saver started under $2"
}

# A window holding an idle inhibitor, as a video player does, keeps the saver
# away and the watcher asleep; once it lets go, the saver comes after the
# idle time. Ends the running watcher first; leaves the saver in saver.
# Needs the tests' user on the compositor (start_wayland_user).
inhibitor_holds_off() {
    kill -TERM "$watcher"
    ends_within "$watcher" 20 || fail "SIGTERM did not end the watcher"
    gone_within "$saver" 30 || fail "the saver outlived its watcher"
    wayland_user inhibit
    start_watcher 2s
    held_off "the session was inhibited" "the inhibitor"
    local released
    released=$(milliseconds)
    wayland_user release
    saver=$(saver_of "$watcher" 10)
    [ -n "$saver" ] || fail "no saver once the inhibitor let go: $(cat "$WORK/watch.err")"
    after_idle_time "$released" || fail "the saver came before 2 s of idle after the inhibitor"
}

# The session's end ends the watcher with status 0, and its saver with it.
ends_with_session() {  # ends_with_session <command ending the session>
    local status
    "$@"
    ends_within "$watcher" 50 || fail "the watcher outlived its session"
    status=$(exit_status "$watcher")
    [ "$status" -eq 0 ] || fail "the watcher without its session ended with status $status"
    gone_within "$saver" 50 || fail "the saver outlived the session and its watcher"
}
