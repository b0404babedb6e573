#!/usr/bin/env bash
# Starts that used to go wrong: with XDG_RUNTIME_DIR unset or naming no
# folder, the single-instance lock moves to a private folder of the user's,
# said once on stderr, and a second saver still ends at once; 20,000
# arguments start the saver as two do, and it still ends on SIGTERM.
set -u
exe=$1
source "$(dirname "$0")/saver_env.sh"
start_saver_env

fallback=/tmp/wintrel-$(id -u)
for runtime in "$WORK/missing" unset; do
    if [ "$runtime" = unset ]; then
        unset XDG_RUNTIME_DIR
        note="wintrel: XDG_RUNTIME_DIR is not set; the locks are in $fallback"
    else
        export XDG_RUNTIME_DIR=$runtime
        note="wintrel: XDG_RUNTIME_DIR $runtime is no usable folder; the locks are in $fallback"
    fi
    "$exe" /s 2>"$WORK/first.err" &
    first=$!
    [ -n "$(visible_window_of "$first")" ] || fail "XDG_RUNTIME_DIR $runtime: no saver: $(cat "$WORK/first.err")"
    [ "$(cat "$WORK/first.err")" = "$note" ] ||
        fail "XDG_RUNTIME_DIR $runtime: the saver said: $(cat "$WORK/first.err")"
    [ "$(stat -c '%a %u' "$fallback")" = "700 $(id -u)" ] ||
        fail "$fallback is not private: $(stat -c '%a %u' "$fallback")"
    "$exe" /s 2>/dev/null &
    second=$!
    ends_within "$second" 100 || fail "XDG_RUNTIME_DIR $runtime: a second saver ran beside the first"
    [ "$(exit_status "$second")" -eq 0 ] || fail "XDG_RUNTIME_DIR $runtime: the second saver did not end with status 0"
    kill "$first"
    ends_within "$first" 100 || fail "XDG_RUNTIME_DIR $runtime: the first saver did not end on SIGTERM"
done
export XDG_RUNTIME_DIR=$WORK/run

mapfile -t many < <(seq 20000)
"$exe" /s "${many[@]}" &
pid=$!
[ -n "$(visible_window_of "$pid" 30)" ] || fail "no saver with 20,000 arguments"
kill "$pid"
ends_within "$pid" 100 || fail "the saver with 20,000 arguments did not end on SIGTERM"
