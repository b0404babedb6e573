#!/usr/bin/env bash
# The saver as a whole process on a private Xvfb at three screen sizes, beside
# the floor (bench/shm_floor.cpp: the bare Xlib + MIT-SHM loop, one
# sleigh-sized put per frame), the floor doing the saver's four rectangle
# copies per frame as well (shm_floor --blits) and a peer program, one after
# the other. For each: CPU seconds per second of the program and of the X
# server over 10 s at the default speed, the main thread's wake-ups per second
# over the same window, peak resident memory. For the saver also, as medians
# of five starts: its first frame on screen after exec (the scene's own sky at
# mid-width, a third of the way down), a key press to its window leaving the
# screen, and SIGTERM to its exit, the latter also in the display mode
# (drawing into the root window, as under a screen-saver daemon) beside SIGINT
# and SIGHUP there. Then the saver on one monitor and on two of a dummy-driver
# Xorg: CPU, and the first frame on each monitor. Then the saver on headless
# sway beside X11, and the display mode's background there. Ends with the
# goals, each met or missed; then bench/saver_sleep.sh and
# bench/watch_cost.sh. The peer, xsnow with only its Santa, is installed for
# this comparison and run for it alone.
# Run by hand: bench/saver_cpu.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev xvfb xdotool imagemagick
ensure_packages xsnow xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils sway

build=build/bench
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" --target wintrel first_frame off_screen_time shm_floor >/dev/null
saver=$PWD/$build/wintrel
first_frame=$PWD/$build/bench/first_frame
off_screen_time=$PWD/$build/bench/off_screen_time
floor=$PWD/$build/bench/shm_floor
peer=(/usr/games/xsnow -root -nomenu -noconfig -nosnow -notrees -stars 0 -nometeors -moon 0 -aurora 0
    -showbirds 0 -santa 4)
sizes=(1024x768 1920x1080 3840x2160)
declare -A baseline_rss=([1024x768]=30 [1920x1080]=45 [3840x2160]=119)  # MB, the saver drawn through SDL
frames=100  # per second at the default speed, 10 ms
seconds=10
export LC_ALL=C  # a decimal point in EPOCHREALTIME and awk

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

# A black root, so a first frame shows. Like a desktop's server, it does not
# reset when its last client leaves: a start would wait on the reset.
start_display() {  # start_display <WIDTHxHEIGHT>
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -br -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(cat "$work/display")"
}

# Only the parent reaps: each program here is a child of this shell or of the
# first-frame probe, so `kill -0` fails as soon as it has exited.
await_exit() {  # await_exit <pid>
    while kill -0 "$1" 2>/dev/null; do sleep 0.001; done
}

stop() {  # stop <pid>
    kill "$1" 2>/dev/null || true
    await_exit "$1"
}

stop_display() {
    stop "$xvfb"
    xvfb=""
}

# Nanoseconds on a CPU, summed over the threads: /proc/<pid>/stat counts in
# ticks of 10 ms, too coarse for the floor's few milliseconds a second.
cpu_ns() { cat "/proc/$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
wake_ups() { awk '/^voluntary_ctxt_switches:/ { print $2 }' "/proc/$1/status"; }  # the main thread's
peak_rss_mb() { awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
now_ns() { date +%s%N; }
ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f\n", (b - a) * 1000 }'; }  # two EPOCHREALTIMEs
# Adds to the named array the milliseconds from the signal to the program's end.
time_signal() {  # time_signal <pid> <signal> <array>
    local -n signal_samples=$3
    local sent=$EPOCHREALTIME
    kill -s "$2" "$1"
    await_exit "$1"
    signal_samples+=("$(ms_between "$sent" "$EPOCHREALTIME")")
}
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Prints "<program CPU s/s> <X server CPU s/s> <wake-ups/s> <peak RSS MB>" for the running program.
measure() {  # measure <pid> [seconds]
    sleep 1
    local p0 x0 w0 t0 p1 x1 w1 t1
    p0=$(cpu_ns "$1") x0=$(cpu_ns "$xvfb") w0=$(wake_ups "$1") t0=$(now_ns)
    sleep "${2:-$seconds}"
    p1=$(cpu_ns "$1") x1=$(cpu_ns "$xvfb") w1=$(wake_ups "$1") t1=$(now_ns)
    awk -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v w=$((w1 - w0)) -v t=$((t1 - t0)) -v rss="$(peak_rss_mb "$1")" \
        'BEGIN { printf "%.4f %.4f %.0f %s\n", p / t, x / t, w / (t / 1e9), rss }'
}

declare -A total wakes rss first gone term display_term display_int display_hup
cpu_row() {  # cpu_row <name> <WIDTHxHEIGHT> <command...>
    local name=$1 size=$2 own server wake peak
    shift 2
    start_display "$size"
    "$@" >/dev/null 2>&1 &
    program=$!
    read -r own server wake peak <<<"$(measure "$program")"
    stop "$program"
    program=""
    stop_display
    total[$name $size]=$(awk -v a="$own" -v b="$server" 'BEGIN { printf "%.4f", a + b }')
    wakes[$name $size]=$wake
    rss[$name $size]=$peak
    printf '%-12s %-10s %12s %12s %12s %11s %8s MB\n' "$name" "$size" "$own" "$server" "${total[$name $size]}" "$wake" \
        "$peak"
}

# The scene's colour at the probe point of a screen: the pixel of the stored
# picture that the stretch puts there.
picture=saver/background.bmp
read -r picture_width picture_height <<<"$(identify -format '%w %h' "$picture")"
scene_colour() {  # scene_colour <WIDTH> <HEIGHT>
    convert "$picture" -format \
        "%[hex:p{$(($1 / 2 * picture_width / $1)),$(($2 / 3 * picture_height / $2))}]" info:
}

# Starts the saver through the first-frame probe, which stays as its parent;
# sets program and watcher (the probe), and adds the first frame's
# milliseconds to the named array.
watcher=""
launch() {  # launch <WIDTH> <HEIGHT> <array> [<LEFT> <TOP>]: the probe on the monitor there
    local -n samples=$3
    local left=${4:-0} top=${5:-0}
    : >"$work/ms"  # before the probe starts: it opens the file in its own time
    "$first_frame" $((left + $1 / 2)) $((top + $2 / 3)) "$(scene_colour "$1" "$2")" "$saver" /s >"$work/ms" \
        2>"$work/pid" &
    watcher=$!
    until [ -s "$work/ms" ]; do
        kill -0 "$watcher" 2>/dev/null || { cat "$work/pid" >&2; exit 1; }
        sleep 0.02
    done
    program=$(head -n 1 "$work/pid")
    samples+=("$(cat "$work/ms")")
    sleep 1  # past start-up, as a user would find it
}

times_row() {  # times_row <WIDTHxHEIGHT>: medians of five starts
    local size=$1 firsts=() unused=() gones=() terms=() display_terms=() display_ints=() display_hups=() ms signal
    start_display "$size"
    for _ in 1 2 3 4 5; do
        launch "${size%x*}" "${size#*x}" firsts
        ms=$("$off_screen_time" "$(xdotool search --onlyvisible --pid "$program" | head -n 1)" key)
        gones+=("$ms")
        await_exit "$program"
        wait "$watcher"
        program=""
        launch "${size%x*}" "${size#*x}" unused
        time_signal "$program" TERM terms
        wait "$watcher"
        program=""
        for signal in TERM INT HUP; do
            "$saver" --root &
            program=$!
            disown  # the shell would report an end by SIGHUP
            sleep 1
            time_signal "$program" "$signal" "display_${signal,,}s"
            program=""
            xsetroot -solid black  # the display mode's last frame off the root
        done
    done
    stop_display
    first[$size]=$(median "${firsts[@]}")
    gone[$size]=$(median "${gones[@]}")
    term[$size]=$(median "${terms[@]}")
    display_term[$size]=$(median "${display_terms[@]}")
    display_int[$size]=$(median "${display_ints[@]}")
    display_hup[$size]=$(median "${display_hups[@]}")
}

printf '%-12s %-10s %12s %12s %12s %11s %11s\n' program screen "CPU program" "CPU X server" "CPU total" wake-ups/s "peak RSS"
for size in "${sizes[@]}"; do
    cpu_row wintrel "$size" "$saver" /s
    cpu_row floor "$size" "$floor"
    cpu_row floor+blits "$size" "$floor" --blits
    cpu_row xsnow "$size" "${peer[@]}"
done

echo
printf '%-10s %12s %18s %12s %12s %14s %16s %18s %16s %16s\n' screen saver/floor saver/floor+blits saver/peer \
    "first frame" input-to-gone SIGTERM-to-exit "display SIGTERM" "display SIGINT" "display SIGHUP"
declare -A to_floor to_blits to_peer
for size in "${sizes[@]}"; do
    times_row "$size"
    to_floor[$size]=$(awk -v a="${total[wintrel $size]}" -v b="${total[floor $size]}" 'BEGIN { printf "%.2f", a / b }')
    to_blits[$size]=$(awk -v a="${total[wintrel $size]}" -v b="${total[floor+blits $size]}" \
        'BEGIN { printf "%.2f", a / b }')
    to_peer[$size]=$(awk -v a="${total[wintrel $size]}" -v b="${total[xsnow $size]}" 'BEGIN { printf "%.2f", a / b }')
    printf '%-10s %12s %18s %12s %9s ms %11s ms %13s ms %15s ms %13s ms %13s ms\n' "$size" "${to_floor[$size]}" \
        "${to_blits[$size]}" "${to_peer[$size]}" "${first[$size]}" "${gone[$size]}" "${term[$size]}" \
        "${display_term[$size]}" "${display_int[$size]}" "${display_hup[$size]}"
done

# The saver on one monitor and on two, on the same dummy-driver Xorg
# (tests/e2e/xorg_dummy.sh: 1024x768, then 800x600 beside it): CPU of the
# saver and of the server, and, as medians of five starts, the first frame
# on each monitor.
source tests/e2e/xorg_dummy.sh
declare -A monitor_cpu monitor_first
monitor_firsts() {  # monitor_firsts <name> <WIDTH> <HEIGHT> <LEFT> <TOP>
    local starts=()
    for _ in 1 2 3 4 5; do
        launch "$2" "$3" starts "$4" "$5"
        stop "$program"
        wait "$watcher"
        program=""
    done
    monitor_first[$1]=$(median "${starts[@]}")
}
monitor_cpu_row() {  # monitor_cpu_row <name>
    local own server wake peak
    "$saver" /s >/dev/null 2>&1 &
    program=$!
    read -r own server wake peak <<<"$(measure "$program")"
    stop "$program"
    program=""
    monitor_cpu[$1]=$(awk -v a="$own" -v b="$server" 'BEGIN { printf "%.4f", a + b }')
    printf '%-12s %-10s %12s %12s %12s %11s %8s MB\n' wintrel "$1" "$own" "$server" "${monitor_cpu[$1]}" "$wake" "$peak"
}
echo
echo "On Xorg's dummy driver:"
printf '%-12s %-10s %12s %12s %12s %11s %11s\n' program monitors "CPU program" "CPU X server" "CPU total" wake-ups/s \
    "peak RSS"
start_xorg_dummy side
trap 'cleanup; stop_xorg_dummy' EXIT
xvfb=$XORG_PID  # the server whose CPU measure counts
xrandr --output DUMMY1 --off
monitor_cpu_row one
monitor_firsts one 1024 768 0 0
xrandr --output DUMMY1 --mode 800x600_dummy --pos 1024x0
xrandr >/dev/null
monitor_cpu_row two
monitor_firsts "two, first" 1024 768 0 0
monitor_firsts "two, second" 800 600 1024 0
xvfb=""
monitor_ratio=$(awk -v a="${monitor_cpu[two]}" -v b="${monitor_cpu[one]}" 'BEGIN { printf "%.2f", a / b }')
echo "first frame: one monitor ${monitor_first[one]} ms; two monitors ${monitor_first[two, first]} ms on the first," \
    "${monitor_first[two, second]} ms on the second"

# The saver on headless sway at 1920x1080 (tests/e2e/sway.sh), beside X11 at
# the same size: CPU of the saver and of the server (sway, or Xvfb), wake-ups
# and peak RSS, in five pairs of 6 s turns, one right after the other, since
# this machine's CPU figures drift over a minute by more than the difference
# sought; the ratios are the medians of the pairs'. Then the display mode's
# background as a lock screen runs it, as medians of five starts: its first
# frame committed to the compositor after exec (from libwayland's log of
# requests, stamped with the real-time clock's microseconds, 32 bits of them,
# shown as milliseconds), and SIGTERM to its exit.
source tests/e2e/sway.sh
start_sway 1920x1080
trap 'cleanup; stop_xorg_dummy; kill $(jobs -p) 2>/dev/null; rm -rf "$WORK"' EXIT
export SDL_AUDIODRIVER=dummy
sway=$(pgrep -n -x sway)
side_row() {  # side_row <name> <array>: one turn of the running saver, its figures added to the array
    local -n figures=$2
    local own server wake peak
    read -r own server wake peak <<<"$(measure "$program" 6)"
    stop "$program"
    program=""
    figures+=("$(awk -v a="$own" -v b="$server" 'BEGIN { printf "%.4f", a + b }') $wake $peak")
    printf '%-12s %-8s %12s %12s %12s %11s %8s MB\n' wintrel "$1" "$own" "$server" "${figures[-1]%% *}" "$wake" "$peak"
}
field_of() { local n=$1; shift; printf '%s\n' "$@" | awk -v n="$n" '{ print $n }'; }  # field_of <n> <rows...>
echo
echo "On headless sway and on Xvfb at 1920x1080, turn by turn:"
printf '%-12s %-8s %12s %12s %12s %11s %11s\n' program server "CPU program" "CPU server" "CPU total" wake-ups/s \
    "peak RSS"
x11_turns=()
wayland_turns=()
for _ in 1 2 3 4 5; do
    start_display 1920x1080
    env -u WAYLAND_DISPLAY "$saver" /s >/dev/null 2>&1 &
    program=$!
    side_row Xvfb x11_turns
    stop_display
    xvfb=$sway
    env -u DISPLAY "$saver" /s >/dev/null 2>&1 &
    program=$!
    side_row sway wayland_turns
    xvfb=""
done
pair_ratios() {  # pair_ratios <n>: field n of each sway turn over the Xvfb turn before it
    paste -d ' ' <(field_of "$1" "${wayland_turns[@]}") <(field_of "$1" "${x11_turns[@]}") |
        awk '{ printf "%.2f\n", $1 / $2 }'
}
wayland_cpu_ratio=$(median $(pair_ratios 1))
wayland_rss_ratio=$(median $(pair_ratios 3))
wayland_wakes=$(median $(field_of 2 "${wayland_turns[@]}"))
echo "sway over Xvfb, medians of the pairs: CPU ${wayland_cpu_ratio}x, peak RSS ${wayland_rss_ratio}x; on sway" \
    "$wayland_wakes wake-ups/s"
background_firsts=()
background_terms=()
for _ in 1 2 3 4 5; do
    : >"$work/requests"  # before the saver starts: it opens the file in its own time
    started=$EPOCHREALTIME
    WAYLAND_DEBUG=client "$saver" --root 2>"$work/requests" &
    program=$!
    until grep -q -m 1 'wl_surface@[0-9]*\.attach(wl_buffer' "$work/requests"; do sleep 0.01; done
    stamp=$(grep -m 1 'wl_surface@[0-9]*\.attach(wl_buffer' "$work/requests" | sed 's/^\[ *\([0-9.]*\)\].*/\1/')
    background_firsts+=("$(awk -v at="$stamp" -v from="$started" \
        'BEGIN { ms = at - (from * 1e6) % 4294967296 / 1000; if (ms < 0) ms += 4294967.296; printf "%.0f", ms }')")
    sleep 1
    time_signal "$program" TERM background_terms
    program=""
done
background_first=$(median "${background_firsts[@]}")
background_term=$(median "${background_terms[@]}")
echo "background: first frame ${background_first} ms, SIGTERM-to-exit ${background_term} ms"

# goal <text> <unit> <strict> <values> <limits>: met when every value is within
# its limit (below it when strict); one limit serves every value. A value
# missing, as from a row that measured nothing, misses.
goal() {
    awk -v text="$1" -v unit="$2" -v strict="$3" -v values="$4" -v limits="$5" 'BEGIN {
        n = split(values, v); m = split(limits, l); verdict = n ? "met" : "missed"
        for (i = 1; i <= n; i++) {
            limit = l[m == 1 ? 1 : i]
            if (strict ? v[i] + 0 >= limit + 0 : v[i] + 0 > limit + 0) verdict = "missed"
        }
        gsub(/ /, " / ", values)
        printf "%-55s %s%s: %s\n", text, values, unit, verdict
    }'
}
per_size() {  # per_size <array>: its values in the order of the sizes
    local -n values=$1
    local size out=()
    for size in "${sizes[@]}"; do out+=("${values[$size]}"); done
    echo "${out[*]}"
}

declare -A saver_wakes saver_rss
for size in "${sizes[@]}"; do
    saver_wakes[$size]=${wakes[wintrel $size]}
    saver_rss[$size]=$(printf '%.0f' "${rss[wintrel $size]}")
done
echo
baseline=$(per_size baseline_rss)
listed="${sizes[*]}"
echo "Goals (figures at ${listed// / / }):"
goal "CPU at most 1.3x the floor's" "x" 0 "$(per_size to_floor)" 1.3
goal "CPU at most 1.3x the floor's with the saver's copies" "x" 0 "$(per_size to_blits)" 1.3
goal "CPU below the peer's" "x" 1 "$(per_size to_peer)" 1
goal "main-thread wake-ups at most one per frame ($frames/s)" "/s" 0 "$(per_size saver_wakes)" "$frames"
goal "first frame at 1920x1080 within 100 ms" " ms" 0 "${first[1920x1080]}" 100
goal "input-to-gone within 50 ms" " ms" 0 "$(per_size gone)" 50
goal "SIGTERM-to-exit within 100 ms" " ms" 0 "$(per_size term)" 100
goal "SIGTERM-to-exit within 100 ms, display mode" " ms" 0 "$(per_size display_term)" 100
goal "SIGINT-to-exit within 100 ms, display mode" " ms" 0 "$(per_size display_int)" 100
goal "SIGHUP-to-exit within 100 ms, display mode" " ms" 0 "$(per_size display_hup)" 100
goal "peak RSS at most the baseline (${baseline// / / } MB)" " MB" 0 "$(per_size saver_rss)" "$baseline"
goal "peak RSS at 1920x1080 at most 35 MB" " MB" 0 "${rss[wintrel 1920x1080]}" 35
goal "CPU with two monitors at most 2.2x one monitor's" "x" 0 "$monitor_ratio" 2.2
goal "first frame on each of two monitors within one's + 50 ms" " ms" 0 \
    "${monitor_first[two, first]} ${monitor_first[two, second]}" $((monitor_first[one] + 50))
goal "CPU on sway at most 1.2x X11's at 1920x1080" "x" 0 "$wayland_cpu_ratio" 1.2
goal "peak RSS on sway at most 1.3x X11's at 1920x1080" "x" 0 "$wayland_rss_ratio" 1.3
goal "main-thread wake-ups on sway at most one per frame ($frames/s)" "/s" 0 "$wayland_wakes" "$frames"
goal "background on sway: first frame within 200 ms" " ms" 0 "$background_first" 200
goal "background on sway: SIGTERM-to-exit within 100 ms" " ms" 0 "$background_term" 100

# Asleep while nobody can see it, waking, and two monitors beside one.
echo
bench/saver_sleep.sh

# The idle watcher while its user types.
echo
bench/watch_cost.sh
