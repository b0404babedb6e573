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

# The process's window once it is on the screen (empty after the timeout).
visible_window_of() {  # visible_window_of <pid> [seconds]
    timeout "${2:-10}" xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -n 1
}

# A box or dialog by its title once it is on the screen, ready for keys.
visible_window_named() {  # visible_window_named <title> [seconds]
    timeout "${2:-10}" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

running() { kill -0 "$1" 2>/dev/null; }

# True once the process has ended within the time, false if it still runs.
ends_within() {  # ends_within <pid> <tenths of a second>
    for _ in $(seq "$2"); do
        running "$1" || return 0
        sleep 0.1
    done
    ! running "$1"
}

exit_status() {  # exit_status <pid of a child that has ended>
    local status=0
    wait "$1" || status=$?
    echo "$status"
}

milliseconds() { echo $(($(date +%s%N) / 1000000)); }

screenshot() { import -window root "$1"; }

# The mean colour of a rectangle of a screenshot, as "red green blue" (0 to 255).
mean_colour() {  # mean_colour <file> <WIDTHxHEIGHT+LEFT+TOP>
    convert "$1" -crop "$2" +repage -scale '1x1!' -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# Where two screenshots differ at all, as "width height left top".
difference_box() {  # difference_box <file> <file>
    convert "$1" "$2" -compose difference -composite -threshold 0 -trim -format '%w %h %X %Y' info:
}
