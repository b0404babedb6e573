#!/usr/bin/env bash
# Speed=abc in CONTROL.INI: the saver reports the conversion error in a box
# captioned with its title, then runs the scene anyway; the file stays as it was.
set -u
saver=$1 tools=$2 background=$3
source "$(dirname "$0")/wine.sh"
start_wine

printf '[Wintrel]\r\nSpeed=abc\r\n' >"$WINDOWS_DIR/CONTROL.INI"
cp "$WINDOWS_DIR/CONTROL.INI" "$WINE_WORK/settings.ini"
start_program pid "$saver" /s
box=$(shown_window '^Wintrel$')
[ -n "$box" ] || fail "no box captioned 'Wintrel' appeared"
text=$(wine "$tools/box_text.exe" Wintrel 2>/dev/null | tr -d '\r')
[ "$text" = "'abc' is not a valid integer value." ] || fail "the box says: $text"
xdotool windowfocus --sync "$box" key Return

wait_for_scene "$background" || fail "the scene never showed after the box"
xdotool key a
wait_for_exit "$pid" 20
[ "$STATUS" = 0 ] || fail "after a key the saver's status is $STATUS, wanted 0"
cmp -s "$WINDOWS_DIR/CONTROL.INI" "$WINE_WORK/settings.ini" || fail "the saver changed CONTROL.INI"
