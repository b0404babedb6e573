# Sourced by the KWin tests: a private KWin on a virtual output, with a
# session bus of its own, and the tests' user on it (wayland_user.cpp).

source "$(dirname "${BASH_SOURCE[0]}")/wayland_env.sh"

# start_kwin <wayland_user>: sets KWIN_PID and KWIN_SESSION (its bus's), and starts the tests' user.
start_kwin() {
    start_compositor_env
    # The installed binary carries a file capability, which a container may
    # refuse to run; KWin runs without it, and a copy has none.
    cp /usr/bin/kwin_wayland "$WORK/kwin_wayland"
    "${AS_COMPOSITOR_USER[@]}" KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 dbus-run-session -- "$WORK/kwin_wayland" \
        --virtual --socket wayland-kwin --no-lockscreen --no-global-shortcuts --no-kactivities \
        >"$WORK/kwin.log" 2>&1 &
    KWIN_SESSION=$!
    # KWin first: dbus-run-session, once KWin has ended, ends its bus.
    trap 'kill "$KWIN_PID" 2>/dev/null; wait "$KWIN_SESSION"; kill $(jobs -p) 2>/dev/null; rm -rf "$WORK"' EXIT
    within 100 eval 'KWIN_PID=$(pgrep -P "$KWIN_SESSION" -x kwin_wayland)' || fail "KWin did not start"
    wait_for_socket wayland-kwin "$WORK/kwin.log"
    start_wayland_user "$1"
}
