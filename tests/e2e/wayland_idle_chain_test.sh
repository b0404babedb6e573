#!/usr/bin/env bash
# The README's idle chain with the real swayidle, without -w, on headless
# sway. The saver starts on idle, and a later timeout fires while it runs, no
# later than it would have without the saver: /s neither resets nor inhibits
# the compositor's idle timer. Input the saver ignores (Tab, a 1-pixel move,
# the wheel) is activity to the compositor, so a whole idle timeout after
# each, swayidle starts a saver again, and that one ends at once. A key then
# ends the first with status 0, and the next saver comes a whole idle timeout
# after that key, not at once: no idle events piled up while the saver ran.
set -u
exe=$1
pointer_helper=$2
source "$(dirname "$0")/sway.sh"
start_sway 640x480
start_pointer "$pointer_helper"

has_lines() { [ -e "$1" ] && [ "$(wc -l <"$1")" -ge "$2" ]; }  # has_lines <file> <count>
field() { sed -n "$2p" "$1" | cut -d' ' -f"$3"; }                  # field <file> <line> <field>
seconds_from() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }  # seconds_from <time> <time>
shorter() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }              # shorter <seconds> <seconds>
saver_err() { cat "$log/saver.err" 2>/dev/null; }

saver_idle=2
later_idle=4
# swayidle, and what it starts, run as the compositor's user, who may write here.
log=$WORK/home
# Each saver's start as "seconds pid" in started, its end as "pid status" in ended.
cat >"$WORK/saver.sh" <<EOF
began=\$(date +%s.%N)
'$exe' /s 2>>'$log/saver.err' &
echo "\$began \$!" >>'$log/started'
wait \$!
echo "\$! \$?" >>'$log/ended'
EOF
"${AS_COMPOSITOR_USER[@]}" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS-}" \
    swayidle timeout $saver_idle "sh $WORK/saver.sh" timeout $later_idle "date +%s.%N >$log/later" \
    >"$WORK/swayidle.log" 2>&1 &
swayidle=$!

within 100 has_lines "$log/started" 1 || fail "swayidle started no saver: $(cat "$WORK/swayidle.log")"
saver=$(field "$log/started" 1 2)
waits_for_scene_on HEADLESS-1 || fail "the saver started on idle shows no scene: $(saver_err)"
within 100 test -s "$log/later" || fail "the later timeout did not fire while the saver ran"
running "$saver" || fail "the saver ended before the later timeout: $(saver_err)"
gap=$(seconds_from "$(field "$log/started" 1 1)" "$(cat "$log/later")")
shorter "$gap" $later_idle || fail "the later timeout came ${gap}s after the saver started: it reset the idle timer"

savers=1
ignored() {  # ignored <command sending input the saver ignores>
    "$@"
    savers=$((savers + 1))
    within 100 has_lines "$log/ended" $((savers - 1)) || fail "no saver started and ended after '$*' and idle"
    [ "$(field "$log/ended" $((savers - 1)) 2)" -eq 0 ] ||
        fail "the saver started on idle after '$*' did not end with status 0: $(saver_err)"
    running "$saver" || fail "'$*' ended the saver: $(saver_err)"
}
ignored wtype -k Tab
ignored pointer move 1 1
ignored pointer scroll 2

key_at=$(date +%s.%N)
wtype a
within 100 has_lines "$log/ended" $savers || fail "a key did not end the saver"
[ "$(sed -n "${savers}p" "$log/ended")" = "$saver 0" ] ||
    fail "the key did not end the saver with status 0: $(cat "$log/ended") $(saver_err)"
savers=$((savers + 1))
within 100 has_lines "$log/started" $savers || fail "no saver started on idle after the key"
gap=$(seconds_from "$key_at" "$(field "$log/started" $savers 1)")
shorter "$gap" $saver_idle && fail "a saver started ${gap}s after the key that ended the last: idle events piled up"

# The last one too ends on a key, with none after it.
waits_for_scene_on HEADLESS-1 || fail "the saver started after the key shows no scene: $(saver_err)"
kill "$swayidle"
wtype a
within 100 has_lines "$log/ended" $savers || fail "a key did not end the saver started after the key"
[ "$(field "$log/ended" $savers 2)" -eq 0 ] || fail "the last saver did not end with status 0: $(saver_err)"
