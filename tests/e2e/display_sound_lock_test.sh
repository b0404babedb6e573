#!/usr/bin/env bash
# A daemon on two X screens starts one saver on each: exactly one of them
# holds the sound lock and plays, the other never opens the device; once the
# player ends, the other takes the lock and the sound within two seconds.
set -u
exe=$1
source "$(dirname "$0")/saver_env.sh"
start_saver_env 800x600 -screen 1 800x600x24
lock=$XDG_RUNTIME_DIR/wintrel-sound.lock

# The pid holding the sound lock, from the kernel's table of locks.
lock_holder() {
    local inode
    inode=$(stat -c %i "$lock" 2>/dev/null) || return 0
    awk -v inode="$inode" '$2 == "FLOCK" { split($6, id, ":"); if (id[3] == inode) print $5 }' /proc/locks
}

holder_is() { [ "$(lock_holder)" = "$1" ]; }
lock_taken() { [ -n "$(lock_holder)" ]; }

# SDL's disk driver writes what the device plays to a file per process.
start_saver() {  # start_saver <screen>
    DISPLAY=$DISPLAY.$1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$WORK/sound.$1 "$exe" --root 2>"$WORK/stderr.$1" &
}

playing() {  # playing <screen>: the file grows
    local before
    before=$(stat -c %s "$WORK/sound.$1" 2>/dev/null) || return 1
    sleep 0.3
    [ "$(stat -c %s "$WORK/sound.$1")" -gt "$before" ]
}

start_saver 0
pids[0]=$!
start_saver 1
pids[1]=$!
within 50 lock_taken
# Nothing to wait for: the saver without the lock has had the time to open
# the device if it would.
sleep 1
holder=$(lock_holder)
case "$holder" in
"${pids[0]}") player=0 other=1 ;;
"${pids[1]}") player=1 other=0 ;;
*) fail "the sound lock is held by '$holder', not by one of the savers ${pids[*]}" ;;
esac
within 50 playing "$player" || fail "the saver holding the sound lock plays nothing"
[ ! -e "$WORK/sound.$other" ] || fail "the saver without the sound lock opened the device"
running "${pids[$other]}" || fail "the saver without the sound lock ended"

kill -TERM "${pids[$player]}"
ends_within "${pids[$player]}" 50 || fail "the player did not end on SIGTERM"
within 20 holder_is "${pids[$other]}" || fail "the other saver did not take the sound lock within two seconds"
# It opens the device after taking the lock, in a thread of its own.
within 10 playing "$other" || fail "the other saver took the lock but plays nothing"

kill -TERM "${pids[$other]}"
ends_within "${pids[$other]}" 50 || fail "the second player did not end on SIGTERM"
