#!/usr/bin/env bash
# The saver against a peer program, as whole processes on a private Xvfb, one
# after the other at each screen size: CPU seconds per second of the program
# and of the X server over 10 s at the default speed, the program's peak
# resident memory, and the saver's first frame on screen after exec (median of
# five starts). The peer, xsnow with only its Santa, is installed for this
# comparison and run for it alone. Run by hand: bench/saver_cpu.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev xvfb
ensure_packages xsnow

build=build/bench
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" --target wintrel first_frame >/dev/null
saver=$PWD/$build/wintrel
probe=$PWD/$build/bench/first_frame
peer=(/usr/games/xsnow -root -nomenu -noconfig -nosnow -notrees -stars 0 -nometeors -moon 0 -aurora 0
    -showbirds 0 -santa 4)
seconds=10
ticks=$(getconf CLK_TCK)

work=$(mktemp -d)
xvfb=""
program=""
cleanup() {
    [ -z "$program" ] || kill "$program" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run SDL_AUDIODRIVER=dummy
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_display() {  # start_display <WIDTHxHEIGHT>: a black root, so a first frame shows
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -br -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(cat "$work/display")"
}

stop() {  # stop <pid>
    kill "$1" 2>/dev/null || true
    while kill -0 "$1" 2>/dev/null; do sleep 0.05; done
}

stop_display() {
    stop "$xvfb"
    xvfb=""
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }  # utime + stime
peak_rss_mb() { awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
now_ns() { date +%s%N; }

# Prints "<program CPU s/s> <X server CPU s/s> <peak RSS MB>" for the running program.
measure() {  # measure <pid>
    sleep 1
    local p0 x0 t0 p1 x1 t1
    p0=$(cpu_ticks "$1") x0=$(cpu_ticks "$xvfb") t0=$(now_ns)
    sleep "$seconds"
    p1=$(cpu_ticks "$1") x1=$(cpu_ticks "$xvfb") t1=$(now_ns)
    awk -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v t=$((t1 - t0)) -v hz="$ticks" -v rss="$(peak_rss_mb "$1")" \
        'BEGIN { s = t / 1e9; printf "%.4f %.4f %s\n", p / hz / s, x / hz / s, rss }'
}

first_frame_median() {  # first_frame_median <WIDTHxHEIGHT>
    local width=${1%x*} samples=()
    for _ in 1 2 3 4 5; do
        # Into files: the saver inherits the probe's output and would hold a pipe open.
        "$probe" $((width / 2)) 5 "$saver" /s >"$work/ms" 2>"$work/pid"
        stop "$(cat "$work/pid")"
        samples+=("$(cat "$work/ms")")
    done
    printf '%s\n' "${samples[@]}" | sort -n | sed -n 3p
}

printf '%-8s %-10s %12s %12s %12s %10s %12s\n' program screen "CPU program" "CPU X server" "CPU total" "peak RSS" "first frame"
declare -A total rss first
for size in 1024x768 1920x1080; do
    start_display "$size"
    first[$size]=$(first_frame_median "$size")
    "$saver" /s &
    program=$!
    read -r own server peak <<<"$(measure "$program")"
    stop "$program"
    program=""
    stop_display
    total[wintrel $size]=$(awk -v a="$own" -v b="$server" 'BEGIN { printf "%.4f", a + b }')
    rss[$size]=$peak
    printf '%-8s %-10s %12s %12s %12s %8s MB %9s ms\n' wintrel "$size" "$own" "$server" "${total[wintrel $size]}" \
        "$peak" "${first[$size]}"

    start_display "$size"
    "${peer[@]}" >/dev/null 2>&1 &
    program=$!
    read -r own server peak <<<"$(measure "$program")"
    stop "$program"
    program=""
    stop_display
    total[xsnow $size]=$(awk -v a="$own" -v b="$server" 'BEGIN { printf "%.4f", a + b }')
    printf '%-8s %-10s %12s %12s %12s %8s MB %12s\n' xsnow "$size" "$own" "$server" "${total[xsnow $size]}" "$peak" -
done

echo
echo "Goals: CPU at most a third of the peer's; peak RSS at most 48 MB at 1920x1080; first frame within 150 ms."
for size in 1024x768 1920x1080; do
    awk -v s="$size" -v a="${total[wintrel $size]}" -v b="${total[xsnow $size]}" -v f="${first[$size]}" \
        'BEGIN { printf "%-10s CPU %.2f of the peer'"'"'s (%s); first frame %d ms (%s)\n", s, a / b,
                 a * 3 <= b ? "met" : "missed", f, f <= 150 ? "met" : "missed" }'
done
awk -v r="${rss[1920x1080]}" 'BEGIN { printf "1920x1080  peak RSS %.1f MB (%s)\n", r, r <= 48 ? "met" : "missed" }'
