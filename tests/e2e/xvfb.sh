# Sourced by end-to-end tests: a private X server for this test alone, gone
# when the test ends. It never resets: by default an X server resets when its
# last client leaves, and a client that connects meanwhile (the next program a
# test starts) is refused.

start_xvfb() {  # start_xvfb [WIDTHxHEIGHT [Xvfb arguments...]]
    local size=${1:-1024x768} displayfile
    shift $(($# > 0))
    displayfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset "$@" 3>"$displayfile" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
    export DISPLAY=":$(cat "$displayfile")"
    rm -f "$displayfile"
    trap 'kill "$XVFB_PID" 2>/dev/null' EXIT
}

# wait_for_window <name> [seconds]: prints the window id once a window of that name shows.
wait_for_window() {
    timeout "${2:-10}" xdotool search --sync --name "$1" 2>/dev/null | head -n 1
}
