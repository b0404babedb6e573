#!/usr/bin/env bash
# The setup dialog under wine64: keys typed into it, then CONTROL.INI.
# Usage: setup_dialog_test.sh <saver> <tools> <background> [screenshot.png]
set -u
saver=$1 shot=${4:-}
source "$(dirname "$0")/wine.sh"
start_wine
failures=0

# painted <window>: the window shows more than a bare background.
painted() { [ "$(import -window "$1" -format %k info: 2>/dev/null)" -gt 2 ]; }

# run_case <name> <argument or ""> <stored file or ""> <expected file or ""> <steps...>
# A step is keys for xdotool, or click:X,Y for a click at those client coordinates.
run_case() {
    local name=$1 argument=$2 stored=$3 expected=$4
    shift 4
    rm -f "$WINDOWS_DIR/CONTROL.INI"
    [ -n "$stored" ] && printf '%b' "$stored" >"$WINDOWS_DIR/CONTROL.INI"
    start_program pid "$saver" $argument
    local window
    window=$(shown_window '^Setup$')
    if [ -z "$window" ] || ! { xdotool windowfocus --sync "$window" && wait_until 30 painted "$window"; }; then
        echo "FAIL $name: no dialog appeared, or it was never drawn"
        failures=$((failures + 1))
        wineserver -k
        return
    fi
    if [ -n "$shot" ]; then
        screenshot "$shot"
        shot=
    fi
    for step in "$@"; do
        if [[ $step =~ ^click:([0-9]+),([0-9]+)$ ]]; then
            xdotool mousemove --sync --window "$window" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" click 1
        else
            xdotool key --delay 50 $step
        fi
    done
    wait_for_exit "$pid" 20
    local got
    got=$(tr -d '\r' <"$WINDOWS_DIR/CONTROL.INI" 2>/dev/null || echo "(no file)")
    if [ "$STATUS" != 0 ] || [ "$got" != "$(printf '%b' "$expected")" ]; then
        echo "FAIL $name: status $STATUS, CONTROL.INI:"
        echo "$got"
        failures=$((failures + 1))
        [ "$STATUS" = running ] && wineserver -k
    fi
}

run_case ok_at_once "" "" "[Wintrel]\nSound=0\nSpeed=10" Return
run_case typed_99_tab_enter /c "" "[Wintrel]\nSound=1\nSpeed=50" \
    "Tab Tab" space Tab "BackSpace BackSpace" "9 9" Tab Return
run_case letters_dropped /c "" "[Wintrel]\nSound=0\nSpeed=7" "Tab Tab Tab" "BackSpace BackSpace" "a ctrl+v 7 plus" Return
run_case clicks /c "" "[Wintrel]\nSound=1\nSpeed=10" click:112,73 click:264,46
run_case escape_writes_nothing /c "; mine\r\n[Wintrel]\r\nSound = 1\r\n" "; mine\n[Wintrel]\nSound = 1" \
    "Tab Tab Tab" "4 2" Escape
# The caret keys and Delete work in the field as in any edit; Left at the start
# keeps the focus; Shift+Delete does not cut, Ctrl+Insert does not copy,
# Shift+Insert does not paste, Ctrl+C and Ctrl+V are dropped.
run_case caret_and_delete /c "" "[Wintrel]\nSound=0\nSpeed=35" \
    "Tab Tab Tab" "BackSpace BackSpace" "2 5" Delete "Left Left" Delete 3 Return
run_case home_end_and_selection /c "" "[Wintrel]\nSound=0\nSpeed=41" \
    "Tab Tab Tab" Home Delete End "shift+Left" 4 "Home shift+Right" Delete 1 "Up Down shift+Home" Delete \
    "4 1" "ctrl+Left ctrl+Right" Return
run_case caret_at_the_start /c "" "[Wintrel]\nSound=0\nSpeed=4" \
    "Tab Tab Tab" "BackSpace BackSpace" "Home Left Up ctrl+Left shift+Left" 4 Return
run_case no_cut /c "" "[Wintrel]\nSound=0\nSpeed=10" "Tab Tab Tab" "shift+Home shift+Delete" End 5 Return
run_case no_copy_or_paste /c "" "[Wintrel]\nSound=0\nSpeed=7" \
    "Tab Tab Tab" "shift+Home ctrl+Insert ctrl+c" End "BackSpace BackSpace" "shift+Insert ctrl+v" 7 Return
exit $((failures != 0))
