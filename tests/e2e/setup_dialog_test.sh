#!/usr/bin/env bash
# The setup dialog on a real display: keys typed into it, then CONTROL.INI.
# Usage: setup_dialog_test.sh <wintrel> [screenshot.png]
set -u
exe=$1
shot=${2:-}
here=$(dirname "$0")
source "$here/xvfb.sh"
start_xvfb
work=$(mktemp -d)
trap 'kill "$XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT
failures=0

# run_case <name> <argument or ""> <stored file or ""> <expected file> <keys...>
run_case() {
    local name=$1 argument=$2 stored=$3 expected=$4
    shift 4
    local dir=$work/$name
    mkdir -p "$dir/config/wintrel" "$dir/runtime"
    [ -n "$stored" ] && printf '%b' "$stored" >"$dir/config/wintrel/CONTROL.INI"
    XDG_CONFIG_HOME=$dir/config XDG_RUNTIME_DIR=$dir/runtime "$exe" $argument 2>"$dir/stderr" &
    local pid=$! window
    window=$(wait_for_window "^Setup$")
    if [ -z "$window" ]; then
        echo "FAIL $name: no dialog appeared"
        kill "$pid"
        failures=$((failures + 1))
        return
    fi
    # Without a window manager the keyboard focus follows the pointer.
    xdotool mousemove --sync --window "$window" 300 130
    sleep 0.3
    if [ -n "$shot" ]; then
        import -window root -crop 330x155+347+306 "$shot"
        shot=
    fi
    for keys in "$@"; do
        xdotool key --delay 50 $keys
        sleep 0.1
    done
    local status=0
    timeout 10 tail --pid="$pid" -f /dev/null || { echo "FAIL $name: the dialog did not close"; kill "$pid"; }
    wait "$pid" || status=$?
    local got
    got=$(cat "$dir/config/wintrel/CONTROL.INI" 2>/dev/null || echo "(no file)")
    if [ "$status" -ne 0 ] || [ "$got" != "$(printf '%b' "$expected")" ]; then
        echo "FAIL $name: status $status, CONTROL.INI:"
        echo "$got"
        cat "$dir/stderr"
        failures=$((failures + 1))
    fi
}

run_case ok_at_once "" "" "[wintrel]\nSound=0\nSpeed=10" Return
run_case typed_99_enter /c "[wintrel]\nSound=1\nSpeed=3\n" "[wintrel]\nSound=1\nSpeed=99" \
    "Tab Tab Tab" "BackSpace BackSpace" "9 9" Return
run_case tab_checks_the_range /c "" "[wintrel]\nSound=1\nSpeed=50" \
    "Tab Tab" space Tab "BackSpace BackSpace" "9 9" Tab Return
run_case letters_dropped /c "" "[wintrel]\nSound=0\nSpeed=7" "Tab Tab Tab" "BackSpace BackSpace" "a ctrl+v 7 plus" Return
run_case escape_writes_nothing /c "; mine\n[Wintrel]\nSound = 1\n" "; mine\n[Wintrel]\nSound = 1" \
    "Tab Tab Tab" "4 2" Escape
exit $((failures != 0))
