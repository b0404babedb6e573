#!/usr/bin/env bash
# xsecurelock with XSECURELOCK_SAVER set to the program runs it with -root and
# its window's decimal id in XSCREENSAVER_WINDOW: the screen shows the scene,
# and the saver goes when the locker does.
set -u
exe=$1
source "$(dirname "$0")/daemon_env.sh"
start_daemon_env "$exe"

"${AS_DAEMON_USER[@]}" XSECURELOCK_SAVER="$PROGRAM" xsecurelock >/dev/null 2>&1 &
locker=$!
pid=$(started_saver)
[ -n "$pid" ] || fail "xsecurelock started no saver"
[ "$(tr '\0' ' ' <"/proc/$pid/cmdline")" = "$PROGRAM -root " ] || fail "not run as xsecurelock runs a saver"
daemon_window=$(tr '\0' '\n' <"/proc/$pid/environ" | sed -n 's/^XSCREENSAVER_WINDOW=//p')
[[ $daemon_window =~ ^[0-9]+$ ]] || fail "xsecurelock named no window in decimal: '$daemon_window'"
sky_shows 1024x20+0+0 || fail "no sky over the screen's top"
within 50 is_snow 1024x20+0+740 || fail "no snow along the screen's bottom"

kill -TERM "$locker"
gone_within "$pid" 20 || fail "the saver outlived the locker"
