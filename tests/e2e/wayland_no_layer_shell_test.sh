#!/usr/bin/env bash
# What a compositor lacks is said in one line: weston offers no layer shell
# (its output is described all the same), and with no compositor at all the
# connection itself fails. Status 1 both.
set -u
driver=$1
source "$(dirname "$0")/weston.sh"
start_weston

expect_line() {  # expect_line <line> [VARIABLE=value...]
    local status
    env "${@:2}" timeout 10 "$driver" >"$WORK/stdout" 2>"$WORK/stderr"
    status=$?
    [ "$status" -eq 1 ] || fail "status $status, not 1 ($*)"
    [ "$(cat "$WORK/stderr")" = "$1" ] || fail "said '$(cat "$WORK/stderr")', not '$1'"
}

expect_line "the compositor offers no zwlr_layer_shell_v1"
grep -qE "^output headless at 0,0 [1-9][0-9]*x[1-9][0-9]* scale 1$" "$WORK/stdout" ||
    fail "weston's output is not described: $(cat "$WORK/stdout")"
expect_line "cannot connect to Wayland display wayland-none: No such file or directory" WAYLAND_DISPLAY=wayland-none
