#!/usr/bin/env bash
# A start-up error on a display shows the report in a box, and on stderr; the
# box is dismissed with Enter and the process ends with status 1. So for a
# preview handle that is missing (/p, /P:1234) or no number (/p abc).
set -u
exe=$1
here=$(dirname "$0")
source "$here/xvfb.sh"
start_xvfb
work=$(mktemp -d)
trap 'kill "$XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work

expect_report() {  # expect_report <handle text> <args...>
    local text=$1
    shift
    "$exe" "$@" 2>"$work/stderr" &
    local pid=$!
    local window
    window=$(timeout 10 xdotool search --sync --onlyvisible --name "Application Error" 2>/dev/null | head -n 1)
    [ -n "$window" ] || { echo "FAIL: $*: no 'Application Error' box appeared"; kill "$pid"; exit 1; }
    xdotool windowfocus --sync "$window" key Return
    local status=0
    wait "$pid" || status=$?
    [ "$status" -eq 1 ] || { echo "FAIL: $*: exit status $status, wanted 1"; exit 1; }
    grep -qF "'$text' is not a valid integer value." "$work/stderr" || { echo "FAIL: $*: stderr lacks the report"; exit 1; }
}

expect_report abc /p abc
expect_report "" /p
expect_report "" /P:1234
