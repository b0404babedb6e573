# Sourced by the tests that run a real screen-saver daemon: a private display,
# a copy of the program in a folder of its own, and a home and runtime folder
# for the user the daemon runs as. XScreenSaver starts no saver as root, so
# under root that user is nobody. Everything goes when the test ends.

source "$(dirname "${BASH_SOURCE[0]}")/saver_env.sh"

# start_daemon_env <program>: sets WORK, PROGRAM (the copy), DAEMON_HOME and
# AS_DAEMON_USER, the command that runs another as the daemon's user in an
# environment of its own (VARIABLE=value arguments first add to it).
start_daemon_env() {
    start_xvfb
    WORK=$(mktemp -d)
    trap 'kill $(jobs -p) 2>/dev/null; kill "$XVFB_PID" 2>/dev/null; rm -rf "$WORK"' EXIT
    chmod 755 "$WORK"
    mkdir -m 755 "$WORK/bin"
    install -m 755 "$1" "$WORK/bin/wintrel"
    PROGRAM=$WORK/bin/wintrel
    DAEMON_HOME=$WORK/home
    mkdir -m 700 "$DAEMON_HOME" "$WORK/run"
    AS_DAEMON_USER=()
    if [ "$(id -u)" -eq 0 ]; then
        chown nobody:nogroup "$DAEMON_HOME" "$WORK/run"
        AS_DAEMON_USER=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    AS_DAEMON_USER+=(env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$DAEMON_HOME" XDG_RUNTIME_DIR="$WORK/run"
        SDL_AUDIODRIVER=dummy ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"})
}

# The program's process once the daemon has started it (empty after the timeout).
started_saver() {  # started_saver [seconds]
    local pid
    for _ in $(seq $((${1:-10} * 10))); do
        pid=$(pgrep -f "^$PROGRAM " | head -n 1)
        [ -n "$pid" ] && alive "$pid" && { echo "$pid"; return; }
        sleep 0.1
    done
}
