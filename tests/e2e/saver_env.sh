# Sourced by the saver's end-to-end tests: a private display, settings folder
# and runtime folder for this test alone, silent sound, and what the tests ask
# of the screen and of the saver's processes. Everything goes when the test ends.

source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

start_saver_env() {  # start_saver_env [WIDTHxHEIGHT [Xvfb arguments...]]
    start_xvfb "$@"
    WORK=$(mktemp -d)
    trap 'kill $(jobs -p) 2>/dev/null; kill "$XVFB_PID" 2>/dev/null; rm -rf "$WORK"' EXIT
    export XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/run SDL_AUDIODRIVER=dummy
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

fail() {
    echo "FAIL: $*"
    exit 1
}

write_settings() {  # write_settings <CONTROL.INI text>
    mkdir -p "$XDG_CONFIG_HOME/wintrel"
    printf '%b' "$1" >"$XDG_CONFIG_HOME/wintrel/CONTROL.INI"
}

# The first visible window xdotool finds (empty after the time). Its search
# gives up when a window goes away while it looks, so it is asked again.
visible_window() {  # visible_window <seconds> <xdotool search options...>
    local deadline=$((SECONDS + $1)) found=""
    while [ -z "$found" ] && [ "$SECONDS" -lt "$deadline" ]; do
        found=$(timeout $((deadline - SECONDS)) xdotool search --sync --onlyvisible "${@:2}" 2>/dev/null | head -n 1)
    done
    echo "$found"
}

# The process's window once it is on the screen (empty after the timeout).
visible_window_of() { visible_window "${2:-10}" --pid "$1"; }  # visible_window_of <pid> [seconds]

# A box or dialog by its title once it is on the screen, ready for keys.
visible_window_named() { visible_window "${2:-10}" --name "$1"; }  # visible_window_named <title> [seconds]

running() { kill -0 "$1" 2>/dev/null; }

# Running and not a zombie: a daemon's saver whose parent has gone may stay
# one until something reaps it.
alive() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]
}

# True once the command succeeds within the time.
within() {  # within <tenths of a second> <command...>
    for _ in $(seq "$1"); do
        "${@:2}" && return 0
        sleep 0.1
    done
    "${@:2}"
}

ended() { ! running "$1"; }
gone() { ! alive "$1"; }

# True once the process has ended (a zombie has) within the time.
gone_within() { within "$2" gone "$1"; }  # gone_within <pid> <tenths of a second>

# What moved on the screen over half a second of the process running, as
# "width height": the sleigh and its flight. The process is held stopped while
# each screenshot is taken, so that slow screenshots add nothing; the seconds
# given keep it stopped longer after the first.
motion_box() {  # motion_box <pid> [seconds stopped]
    kill -STOP "$1"
    screenshot "$WORK/before.miff"
    sleep "${2:-0}"
    kill -CONT "$1"
    sleep 0.5
    kill -STOP "$1"
    screenshot "$WORK/after.miff"
    kill -CONT "$1"
    difference_box "$WORK/before.miff" "$WORK/after.miff" | cut -d' ' -f1-2
}

# The height of the sleigh and its climb over half a second.
motion_height() { motion_box "$1" | cut -d' ' -f2; }  # motion_height <pid>

# True when the rectangle of the screen is sky: blue over red, not bright.
is_sky() {  # is_sky <WIDTHxHEIGHT+LEFT+TOP>
    local red green blue
    screenshot "$WORK/sky.miff"
    read -r red green blue <<<"$(mean_colour "$WORK/sky.miff" "$1")"
    [ "$blue" -gt $((red + 20)) ] && [ "$red" -lt 150 ]
}

# True when the rectangle of the screen is snow: bright in every channel.
is_snow() {  # is_snow <WIDTHxHEIGHT+LEFT+TOP>
    local red green blue
    screenshot "$WORK/snow.miff"
    read -r red green blue <<<"$(mean_colour "$WORK/snow.miff" "$1")"
    [ "$red" -gt 180 ] && [ "$green" -gt 180 ] && [ "$blue" -gt 180 ]
}

# Waits up to five seconds for sky there.
sky_shows() { within 50 is_sky "$1"; }  # sky_shows <WIDTHxHEIGHT+LEFT+TOP>

# True once the process has ended within the time, false if it still runs.
ends_within() { within "$2" ended "$1"; }  # ends_within <pid> <tenths of a second>

exit_status() {  # exit_status <pid of a child that has ended>
    local status=0
    wait "$1" || status=$?
    echo "$status"
}

milliseconds() { echo $(($(date +%s%N) / 1000000)); }

# Each thread's wake-ups so far, as "thread count" lines: the times it gave
# up the processor to wait.
thread_wakeups() {  # thread_wakeups <pid>
    grep -H '^voluntary_ctxt_switches' /proc/"$1"/task/*/status 2>/dev/null |
        sed -E 's#^/proc/[0-9]+/task/([0-9]+)/status:voluntary_ctxt_switches:[[:space:]]*#\1 #'
}

# Wake-ups a second, summed over the threads, while the process runs on for
# the seconds given. A thread that starts meanwhile counts whole, one that
# ends counts not at all.
wakeup_rate() {  # wakeup_rate <pid> <seconds>
    local before
    before=$(thread_wakeups "$1")
    sleep "$2"
    thread_wakeups "$1" | awk -v seconds="$2" -v before="$before" '
        BEGIN { n = split(before, lines, "\n"); for (i = 1; i <= n; i++) { split(lines[i], f, " "); was[f[1]] = f[2] } }
        { total += $2 - ($1 in was ? was[$1] : 0) }
        END { print int(total / seconds) }'
}

# Asleep: at most a few wake-ups a second, counted over two seconds.
asleep() { [ "$(wakeup_rate "$1" 2)" -le 3 ]; }  # asleep <pid>
# Awake: stepping the scene, ten milliseconds a step.
awake() { [ "$(wakeup_rate "$1" 1)" -ge 30 ]; }  # awake <pid>

# True when a screenshot, left in the second file, differs from the first.
screen_differs() {  # screen_differs <file> <file for the new screenshot>
    screenshot "$2"
    [ "$(compare -metric AE "$1" "$2" null: 2>&1)" != 0 ]
}

# Uncompressed (a .miff file): compressing a PNG costs a busy machine seconds.
screenshot() { import -window root "$1"; }  # screenshot <file.miff>

# The mean colour of a rectangle of a screenshot, as "red green blue" (0 to 255).
mean_colour() {  # mean_colour <file> <WIDTHxHEIGHT+LEFT+TOP>
    convert "$1" -crop "$2" +repage -scale '1x1!' -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# Sky at the top, the warm glow just above the houses, snow along the bottom:
# the whole scene, fitted to the picture of one monitor.
whole_scene_in() {  # whole_scene_in <file>
    local width height red green blue
    read -r width height <<<"$(identify -format '%w %h' "$1")"
    read -r red green blue <<<"$(mean_colour "$1" "$((width / 4))x$((height / 30))+$((width * 5 / 8))+0")"
    [ "$blue" -gt $((red + 20)) ] && [ "$blue" -gt 60 ] || { echo "no sky at the top: $red $green $blue"; return 1; }
    read -r red green blue <<<"$(mean_colour "$1" "$((width / 4))x$((height / 60))+$((width * 5 / 8))+$((height * 57 / 100))")"
    [ "$red" -gt $((blue + 40)) ] && [ "$red" -gt 150 ] || { echo "no glow above the houses: $red $green $blue"; return 1; }
    read -r red green blue <<<"$(mean_colour "$1" "$((width / 2))x$((height / 100))+$((width / 4))+$((height * 99 / 100 - 1))")"
    [ "$red" -gt 180 ] && [ "$green" -gt 180 ] && [ "$blue" -gt 180 ] || { echo "no snow at the bottom: $red $green $blue"; return 1; }
}

# Where two screenshots differ at all, as "width height left top".
difference_box() {  # difference_box <file> <file>
    convert "$1" "$2" -compose difference -composite -threshold 0 -trim -format '%w %h %X %Y' info:
}
