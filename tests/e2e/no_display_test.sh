#!/usr/bin/env bash
# Without a display nothing can be shown: in every mode (/s, /p <id>, /c and no
# argument) the program says so in one line on stderr and ends with status 1
# within a second, whether DISPLAY is unset or names a display with no server.
# The watcher then has no idle time to watch, and says that, as it does in a
# Wayland session whose compositor is not there.
set -u
exe=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
failures=0

# A display number that no X server here holds (no socket, no lock file).
unused_display() {
    local n
    for n in $(seq 700 999); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo ":$n"; return; }
    done
}

expect_one_line() {  # expect_one_line <line> <args...>
    local line=$1
    shift
    local started status elapsed err
    started=$(date +%s%N)
    # The timeout only keeps a broken build from hanging the test.
    timeout 10 "$exe" "$@" >/dev/null 2>"$home/stderr"
    status=$?
    elapsed=$((($(date +%s%N) - started) / 1000000))
    err=$(cat "$home/stderr")
    if [ "$status" -ne 1 ] || [ "$err" != "$line" ] || [ "$elapsed" -ge 1000 ]; then
        echo "FAIL: DISPLAY=${DISPLAY-(unset)} wintrel $* -> status $status after $elapsed ms, stderr:"
        cat "$home/stderr"
        echo "(wanted status 1 within 1000 ms and the one line '$line')"
        failures=$((failures + 1))
    fi
}

every_mode() {  # every_mode <line>
    expect_one_line "$1" /s
    expect_one_line "$1" /p 1234
    expect_one_line "$1" /c
    expect_one_line "$1"
    expect_one_line "${1/wintrel: /wintrel: no idle time to watch: }" --watch
}

unset DISPLAY
every_mode "wintrel: cannot open display: DISPLAY is not set"

DISPLAY=$(unused_display)
export DISPLAY
every_mode "wintrel: cannot open display $DISPLAY"

wayland="wintrel: no idle time to watch: cannot connect to Wayland display wayland-9: No such file or directory"
WAYLAND_DISPLAY=wayland-9 expect_one_line "$wayland" --watch --after 5s

exit "$failures"
