#!/usr/bin/env bash
# What the idle watcher costs a session while its user works: on Xvfb, the
# watcher (two seconds of idle, on a session bus of its own) beside a floor,
# a bare X client that waits on the root window's property changes (xev),
# while xdotool types for 60 s at a typist's pace, in bursts shorter than the
# idle time so no saver starts. For each: wake-ups a second over every
# thread, CPU, and peak RSS. Ends with the goals, each met or missed.
# Run by hand, or as the last part of bench/saver_cpu.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" xvfb xdotool x11-utils dbus-daemon procps

cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" --target wintrel >/dev/null
saver=$PWD/build/bench/wintrel
seconds=60
export LC_ALL=C

source tests/e2e/saver_env.sh
cpu_ns() { cat "/proc/$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
peak_rss_mb() { awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

start_saver_env 1024x768
# On a bus of its own, as a desktop's session has one: the watcher listens
# there for the desktop's inhibitors and locks.
dbus-run-session -- "$saver" --watch --after 2s 2>"$WORK/watch.err" &
session=$!
within 50 eval 'watcher=$(pgrep -P "$session" -x wintrel)' || { echo "FAIL: no watcher" >&2; exit 1; }
xev -root -event property >/dev/null 2>&1 &
floor=$!
within 50 test -s "$WORK/watch.err" || { echo "FAIL: the watcher did not start" >&2; exit 1; }

typing() {  # bursts of 40 keys 150 ms apart, a second's pause between them
    local deadline=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$deadline" ]; do
        xdotool type --delay 150 "the quick brown fox jumps over the lazy dog"
        sleep 1
    done
}
typing &
typist=$!
sleep 1
c0=$(cpu_ns "$watcher") f0=$(cpu_ns "$floor") t0=$(date +%s%N)
wakeup_rate "$watcher" $((seconds - 2)) >"$WORK/watcher.rate" &
counting=$!
wakeup_rate "$floor" $((seconds - 2)) >"$WORK/floor.rate"
wait "$counting"
c1=$(cpu_ns "$watcher") f1=$(cpu_ns "$floor") t1=$(date +%s%N)
kill "$typist" 2>/dev/null || true
pgrep -P "$watcher" >/dev/null && { echo "FAIL: a saver started while the user typed" >&2; exit 1; }

printf '%-10s %11s %12s %10s\n' "" wake-ups/s "CPU s/s" "peak RSS"
row() {  # row <name> <pid> <rate file> <CPU ns before> <after>
    printf '%-10s %11s %12s %7s MB\n' "$1" "$(cat "$3")" \
        "$(awk -v c=$(($5 - $4)) -v t=$((t1 - t0)) 'BEGIN { printf "%.6f", c / t }')" "$(peak_rss_mb "$2")"
}
row watcher "$watcher" "$WORK/watcher.rate" "$c0" "$c1"
row "floor" "$floor" "$WORK/floor.rate" "$f0" "$f1"

goal() {  # goal <text> <value> <limit>
    awk -v text="$1" -v v="$2" -v l="$3" 'BEGIN {
        printf "%-62s %s (at most %s): %s\n", text, v, l, v != "" && v + 0 <= l + 0 ? "met" : "missed" }'
}
echo
echo "Goals:"
goal "watcher while the user types for ${seconds} s: wake-ups a second" "$(cat "$WORK/watcher.rate")" 2
goal "watcher: peak RSS, MB" "$(peak_rss_mb "$watcher")" 8
# dbus-run-session ends its bus once the watcher has ended, not when killed itself.
kill "$watcher"
wait "$session" || true
