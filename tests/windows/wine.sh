# Sourced by the wine64 tests: a private X server and Wine prefix for this test
# alone, gone when it ends, and what the tests look at on the screen.

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/xvfb.sh"

fail() {
    echo "FAIL: $*"
    exit 1
}

stop_wine() {
    wineserver -k 2>/dev/null
    kill "$XVFB_PID" 2>/dev/null
    rm -rf "$WINE_WORK"
}

# start_wine [WIDTHxHEIGHT]: the screen is the scene's own size unless told.
start_wine() {
    start_xvfb "${1:-640x480}"
    make_wine_prefix
}

# make_wine_prefix: a Wine prefix of the test's own on the X server of $DISPLAY.
make_wine_prefix() {
    WINE_WORK=$(mktemp -d)
    trap stop_wine EXIT
    export WINEPREFIX=$WINE_WORK/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    # Making a prefix on a busy machine now and then fails; a second try is
    # about the machine, not the saver.
    local status
    for _ in 1 2; do
        status=0
        timeout 120 wine wineboot -i >"$WINE_WORK/wineboot.log" 2>&1 || status=$?
        [ "$status" = 0 ] && break
        wineserver -k 2>/dev/null
        rm -rf "$WINEPREFIX"
    done
    [ "$status" = 0 ] || fail "wineboot could not make the prefix (status $status): $(tail -n 5 "$WINE_WORK/wineboot.log")"
    WINDOWS_DIR=$WINEPREFIX/drive_c/windows
}

# start_program <pid variable> <exe> <args...>: runs a Windows program in the
# background, its output in $WINE_WORK/<variable>.out.
start_program() {
    local variable=$1
    shift
    wine "$@" >"$WINE_WORK/$variable.out" 2>/dev/null &
    printf -v "$variable" '%s' $!
}

# wait_for_exit <pid> [seconds]: sets STATUS to the exit status, or to
# "running" when the process is still there after the time.
wait_for_exit() {
    local pid=$1
    STATUS=running
    for _ in $(seq $((${2:-20} * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            STATUS=0
            wait "$pid" || STATUS=$?
            return
        fi
        sleep 0.1
    done
}

# wait_until <seconds> <command...>: true once the command succeeds, tried
# every tenth of a second; false when the time is up.
wait_until() {
    local deadline=$((SECONDS + $1))
    until "${@:2}"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# shown_window <name>: the first window whose name matches, once it is on the
# screen; empty when none comes within a minute. xdotool's search gives up
# when a window it looks at goes meanwhile, as Wine's short-lived ones do
# while a program starts, so it is asked again.
shown_window() {
    local name=$1 window=""
    wait_until 60 eval 'window=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1); [ -n "$window" ]'
    echo "$window"
}

screenshot() { import -window root "$1"; }

differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1; }

# difference_box <a> <b>: the bounding box (WxH+X+Y) of the pixels that differ.
difference_box() {
    local mask=$WINE_WORK/mask.png box
    compare -metric AE "$1" "$2" -compose src -highlight-color white -lowlight-color black "$mask" >/dev/null 2>&1
    box=$(convert "$mask" -bordercolor black -border 1 -format "%@" info: 2>/dev/null)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return
    echo "${BASH_REMATCH[1]}x${BASH_REMATCH[2]}+$((BASH_REMATCH[3] - 1))+$((BASH_REMATCH[4] - 1))"
}

# shows_scene <screenshot> <background>: the screen is the scene's background,
# save for one place the size of the large sleigh at most.
shows_scene() {
    local box
    [ "$(differing_pixels "$1" "$2")" = 0 ] && return 0
    box=$(difference_box "$1" "$2")
    [[ $box =~ ^([0-9]+)x([0-9]+) ]] && [ "${BASH_REMATCH[1]}" -le 280 ] && [ "${BASH_REMATCH[2]}" -le 150 ]
}

# wait_for_scene <background> [seconds]: leaves the first screenshot that shows
# the scene in $WINE_WORK/scene.png.
wait_for_scene() { wait_until "${2:-60}" screen_shows_scene "$1"; }
screen_shows_scene() { screenshot "$WINE_WORK/scene.png" && shows_scene "$WINE_WORK/scene.png" "$1"; }
