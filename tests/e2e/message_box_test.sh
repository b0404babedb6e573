#!/usr/bin/env bash
# A start-up error on a display shows the report in a box, and on stderr; the
# box is dismissed with Enter and the process ends with status 1.
set -u
exe=$1
here=$(dirname "$0")
source "$here/xvfb.sh"
start_xvfb
work=$(mktemp -d)
trap 'kill "$XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work

"$exe" /p abc 2>"$work/stderr" &
pid=$!
window=$(wait_for_window "Application Error")
[ -n "$window" ] || { echo "FAIL: no 'Application Error' box appeared"; kill "$pid"; exit 1; }
xdotool windowfocus --sync "$window" key Return
status=0
wait "$pid" || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, wanted 1"; exit 1; }
grep -qF "'abc' is not a valid integer value." "$work/stderr" || { echo "FAIL: stderr lacks the report"; exit 1; }
