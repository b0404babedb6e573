#!/usr/bin/env bash
# The saver asleep while nobody can see it, and what waking costs: on Xvfb
# with the X server's screen saver on, and the display mode's backgrounds on
# two headless sway outputs under swaylock. For each: wake-ups a second summed
# over every thread and CPU, awake and then asleep, over 10 s each; from the
# screen seen again to the scene's next new frame (the first request the
# saver sends after it). Then wake-ups awake with two monitors beside one, on
# the dummy-driver Xorg and on sway. Ends with the goals, each met or missed.
# Run by hand, or as the last part of bench/saver_cpu.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" xvfb xdotool imagemagick xserver-xorg-core xserver-xorg-video-dummy \
    x11-xserver-utils sway swaylock strace

cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" --target wintrel >/dev/null
saver=$PWD/build/bench/wintrel
seconds=10
export LC_ALL=C  # a decimal point in EPOCHREALTIME and awk

source tests/e2e/saver_env.sh
cpu_ns() { cat "/proc/$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
# Prints "<wake-ups/s over every thread> <CPU s/s>" for the running program.
measure() {  # measure <pid>
    local c0 t0 c1 t1 wakes
    c0=$(cpu_ns "$1") t0=$(date +%s%N)
    wakes=$(wakeup_rate "$1" "$seconds")
    c1=$(cpu_ns "$1") t1=$(date +%s%N)
    awk -v w="$wakes" -v c=$((c1 - c0)) -v t=$((t1 - t0)) 'BEGIN { printf "%s %.5f\n", w, c / t }'
}
falls_asleep() { within 5 asleep "$1" || { echo "FAIL: it did not fall asleep" >&2; exit 1; }; }
row() {  # row <name> <awake figures> <asleep figures>
    printf '%-22s %10s %12s %10s %12s\n' "$1" ${2% *} ${2#* } ${3% *} ${3#* }
}
declare -A awake_of asleep_of waking_of wakes_of

echo "Awake and asleep, over $seconds s each:"
printf '%-22s %10s %12s %10s %12s\n' "" "awake w/s" "awake CPU" "asleep w/s" "asleep CPU"

start_saver_env 1024x768
xset s off
"$saver" /s >/dev/null 2>&1 &
pid=$!
sleep 1
awake_of[x11]=$(measure "$pid")
xset s activate
falls_asleep "$pid"
asleep_of[x11]=$(measure "$pid")
strace -qq -ttt -e trace=write,writev,sendmsg -p "$pid" -o "$WORK/trace" &
tracer=$!
sleep 1
seen=$EPOCHREALTIME
xset s reset
within 50 test -s "$WORK/trace"
kill "$tracer"
waking_of[x11]=$(awk -v from="$seen" 'NR == 1 { printf "%.0f", ($1 - from) * 1000 }' "$WORK/trace")
row "Xvfb, screen saver on" "${awake_of[x11]}" "${asleep_of[x11]}"
kill "$pid"
kill "$XVFB_PID"

source tests/e2e/sway.sh
start_sway 800x600 640x480
export SDL_AUDIODRIVER=dummy
WAYLAND_DEBUG=client "$saver" --root 2>"$WORK/requests" &
pid=$!
waits_for_scene_on HEADLESS-1 HEADLESS-2
awake_of[sway]=$(measure "$pid")
"${AS_COMPOSITOR_USER[@]}" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" swaylock -c ff00ff >/dev/null 2>&1 &
falls_asleep "$pid"
asleep_of[sway]=$(measure "$pid")
seen=$EPOCHREALTIME
pkill -x swaylock
# libwayland stamps each request with the real-time clock's microseconds, 32 bits of them, as milliseconds.
waking_of[sway]=""
for _ in $(seq 50); do
    waking_of[sway]=$(awk -v from="$seen" '/wl_surface@[0-9]*\.commit\(\)/ {
        sub(/^\[ */, ""); ms = $1 - (from * 1e6) % 4294967296 / 1000
        if (ms < -2147483.648) ms += 4294967.296
        if (ms >= 0 && ms < 60000) { printf "%.0f", ms; exit } }' "$WORK/requests")
    [ -n "${waking_of[sway]}" ] && break
    sleep 0.1
done
row "sway, under swaylock" "${awake_of[sway]}" "${asleep_of[sway]}"
kill "$pid"
echo "from seen again to the next frame: Xvfb ${waking_of[x11]} ms, sway ${waking_of[sway]} ms"

# awake_wakeups <key> <command...>: the saver started so, its wake-ups a
# second once it runs, as wakes_of[key].
awake_wakeups() {
    "${@:2}" /s >/dev/null 2>&1 &
    pid=$!
    sleep 2
    wakes_of[$1]=$(wakeup_rate "$pid" "$seconds")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
echo
echo "Awake wake-ups a second, over every thread, one monitor and two:"
swaymsg -q "output HEADLESS-2 disable"
awake_wakeups "sway one" "$saver"
swaymsg -q "output HEADLESS-2 enable"
awake_wakeups "sway two" "$saver"
source tests/e2e/xorg_dummy.sh
start_xorg_dummy side
xrandr --output DUMMY1 --off
awake_wakeups "xorg one" env -u WAYLAND_DISPLAY "$saver"
xrandr --output DUMMY1 --mode 800x600_dummy --pos 1024x0
xrandr >/dev/null
awake_wakeups "xorg two" env -u WAYLAND_DISPLAY "$saver"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf '%-22s %6s %6s %6s\n' "" one two ratio
for server in xorg sway; do
    printf '%-22s %6s %6s %6s\n' "$server" "${wakes_of[$server one]}" "${wakes_of[$server two]}" \
        "$(ratio "${wakes_of[$server two]}" "${wakes_of[$server one]}")"
done

goal() {  # goal <text> <value> <limit>
    awk -v text="$1" -v v="$2" -v l="$3" 'BEGIN {
        printf "%-62s %s (at most %s): %s\n", text, v, l, v != "" && v + 0 <= l + 0 ? "met" : "missed" }'
}
echo
echo "Goals:"
for server in x11 sway; do
    goal "asleep on $server: wake-ups a second" "${asleep_of[$server]% *}" 2
    goal "asleep on $server: CPU over the awake CPU, in %" \
        "$(awk -v a="${asleep_of[$server]#* }" -v b="${awake_of[$server]#* }" 'BEGIN { printf "%.2f", 100 * a / b }')" 1
    goal "waking on $server: seen again to the next frame, ms" "${waking_of[$server]}" 500
done
goal "awake on the dummy Xorg: two monitors' wake-ups over one's" \
    "$(ratio "${wakes_of[xorg two]}" "${wakes_of[xorg one]}")" 1.1
goal "awake on sway: two outputs' wake-ups over one's" "$(ratio "${wakes_of[sway two]}" "${wakes_of[sway one]}")" 1.1
