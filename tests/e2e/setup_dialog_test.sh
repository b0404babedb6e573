#!/usr/bin/env bash
# The setup dialog on a real display: keys typed into it, then CONTROL.INI and
# the number of bells it rang.
# Usage: setup_dialog_test.sh <wintrel> <bell_watch> [screenshot.png]
set -u
exe=$1
bell_watch=$2
shot=${3:-}
here=$(dirname "$0")
source "$here/xvfb.sh"
start_xvfb
work=$(mktemp -d)
"$bell_watch" >"$work/bells" &
watch_pid=$!
trap 'kill "$watch_pid" "$XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/bells" ] && break; sleep 0.05; done
grep -q '^ready$' "$work/bells" || { echo "FAIL: the bell watch did not start"; exit 1; }
failures=0

bells() { grep -c '^bell$' "$work/bells"; }
marks() { grep -c '^mark$' "$work/bells"; }

# Waits until the watch has heard every bell rung so far.
bells_heard() {
    local before
    before=$(marks)
    xprop -root -f WINTREL_BELL_MARK 8s -set WINTREL_BELL_MARK heard
    for _ in $(seq 50); do [ "$(marks)" -gt "$before" ] && return; sleep 0.1; done
}

# run_case <name> <argument or ""> <stored file or ""> <expected file> <bells> <keys...>
run_case() {
    local name=$1 argument=$2 stored=$3 expected=$4 expected_bells=$5
    shift 5
    local bells_before
    bells_before=$(bells)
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
    # Without a window manager the keyboard focus follows the pointer. A --sync
    # move waits for the pointer to move, some 15 seconds when the last case's
    # dialog left it on that spot already.
    xdotool mousemove 0 0
    xdotool mousemove --sync --window "$window" 300 130
    if [ -n "$shot" ]; then
        # Until the dialog is drawn its place is one colour.
        for _ in $(seq 50); do
            import -window root -crop 330x155+347+306 "$shot"
            [ "$(identify -format %k "$shot")" -gt 2 ] && break
            sleep 0.1
        done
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
    bells_heard
    local rang=$(($(bells) - bells_before))
    if [ "$rang" -ne "$expected_bells" ]; then
        echo "FAIL $name: $rang bells, not $expected_bells"
        failures=$((failures + 1))
    fi
}

run_case ok_at_once "" "" "[wintrel]\nSound=0\nSpeed=10" 0 Return
run_case typed_99_enter /c "[wintrel]\nSound=1\nSpeed=3\n" "[wintrel]\nSound=1\nSpeed=99" 0 \
    "Tab Tab Tab" "BackSpace BackSpace" "9 9" Return
run_case tab_checks_the_range /c "" "[wintrel]\nSound=1\nSpeed=50" 1 \
    "Tab Tab" space Tab "BackSpace BackSpace" "9 9" Tab Return
run_case letters_dropped /c "" "[wintrel]\nSound=0\nSpeed=7" 3 \
    "Tab Tab Tab" "BackSpace BackSpace" "a ctrl+v 7 plus" Return
run_case escape_writes_nothing /c "; mine\n[Wintrel]\nSound = 1\n" "; mine\n[Wintrel]\nSound = 1" 0 \
    "Tab Tab Tab" "4 2" Escape
# The caret keys and Delete work in the field as in any edit, and never beep:
# Delete at the end of the text finds nothing to delete.
run_case caret_and_delete /c "" "[wintrel]\nSound=0\nSpeed=35" 0 \
    "Tab Tab Tab" "BackSpace BackSpace" "2 5" Delete "Left Left" Delete 3 Return
run_case home_end_and_selection /c "" "[wintrel]\nSound=0\nSpeed=41" 0 \
    "Tab Tab Tab" Home Delete End "shift+Left" 4 "Home shift+Right" Delete 1 "Up Down shift+Home" Delete \
    "4 1" "ctrl+Left ctrl+Right" Return
# Left and Up at the start of the text leave the focus where it is.
run_case caret_at_the_start /c "" "[wintrel]\nSound=0\nSpeed=4" 0 \
    "Tab Tab Tab" "BackSpace BackSpace" "Home Left Up ctrl+Left shift+Left" 4 Return
# Nothing passes the filter by the clipboard: Shift+Delete does not cut, Ctrl+Insert
# does not copy, Shift+Insert does not paste, and Ctrl+C and Ctrl+V are control
# characters that the filter drops with a beep each.
run_case no_cut /c "" "[wintrel]\nSound=0\nSpeed=10" 0 "Tab Tab Tab" "shift+Home shift+Delete" End 5 Return
run_case no_copy_or_paste /c "" "[wintrel]\nSound=0\nSpeed=7" 2 \
    "Tab Tab Tab" "shift+Home ctrl+Insert ctrl+c" End "BackSpace BackSpace" "shift+Insert ctrl+v" 7 Return
exit $((failures != 0))
