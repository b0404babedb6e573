#!/usr/bin/env bash
# /c under sway with no X display at all: the setup dialog is GTK's on the
# compositor, takes keys typed into it, and OK writes what was typed.
set -u
exe=$1
source "$(dirname "$0")/sway.sh"
start_sway 800x600
write_settings "[wintrel]\nSound=1\nSpeed=3\n"

"$exe" /c 2>"$WORK/dialog.err" &
pid=$!
# The criteria match no window, and swaymsg fails, until the dialog is there.
within 300 swaymsg -q '[title="^Setup$"] focus' 2>/dev/null || fail "no Setup window on sway: $(cat "$WORK/dialog.err")"
wtype -k Tab -k Tab -k Tab -k BackSpace -k BackSpace 99 -k Return
ends_within "$pid" 100 || fail "OK did not close the dialog"
[ "$(exit_status "$pid")" -eq 0 ] || fail "the dialog did not end with status 0: $(cat "$WORK/dialog.err")"
stored=$(cat "$XDG_CONFIG_HOME/wintrel/CONTROL.INI")
[ "$stored" = "$(printf '[wintrel]\nSound=1\nSpeed=99')" ] || fail "CONTROL.INI holds: $stored"
