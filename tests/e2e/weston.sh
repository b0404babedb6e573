# Sourced by the Wayland end-to-end tests: a private headless weston, the
# compositor that offers no layer shell.

source "$(dirname "${BASH_SOURCE[0]}")/wayland_env.sh"

start_weston() {
    start_compositor_env
    "${AS_COMPOSITOR_USER[@]}" weston --backend=headless-backend.so --socket=wayland-weston --idle-time=0 \
        >"$WORK/weston.log" 2>&1 &
    wait_for_socket wayland-weston "$WORK/weston.log"
}
