#!/usr/bin/env bash
# Runs the real executable with bad and good switches in a private environment.
set -u
exe=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR"
failures=0

expect() {  # expect <status> <stderr pattern> <args...>
    local status=$1 pattern=$2
    shift 2
    local err actual
    err=$("$exe" "$@" 2>&1 >/dev/null)
    actual=$?
    if [ "$actual" -ne "$status" ] || ! grep -qF -- "$pattern" <<<"$err"; then
        echo "FAIL: wintrel $* -> status $actual, stderr: $err (wanted $status and '$pattern')"
        failures=$((failures + 1))
    fi
}

expect 1 "'abc' is not a valid integer value." /p abc
expect 1 "'' is not a valid integer value." /p
expect 1 "'' is not a valid integer value." /P:1234
expect 1 "Application Error: Exception EConvertError in module wintrel" /p 12x
# The display mode's usage errors come before any window.
expect 1 "wintrel: unknown option '-bogus'" -root -bogus
expect 1 "usage: wintrel --root | --window-id ID" --root -bogus
expect 1 "wintrel: --speed takes 0 to 50, not '51'" --root --speed 51
expect 1 "wintrel: --window-id is no window id: '12x'" --window-id 12x
# So are the watch mode's, before it looks for a display.
expect 1 "wintrel: --after takes minutes (10) or seconds (30s), up to 49 days, not 'soon'" --watch --after soon
[ ! -e "$XDG_CONFIG_HOME" ] || { echo "FAIL: a failed start wrote settings"; failures=$((failures + 1)); }
LC_ALL=C grep -qaF "CRNSAVE : Screen Saver.Wintrel" "$exe" ||
    { echo "FAIL: the description string is not in the executable"; failures=$((failures + 1)); }
exit "$failures"
