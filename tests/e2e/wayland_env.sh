# Sourced by the Wayland end-to-end tests: a private runtime folder for a
# compositor of this test alone, and what the tests ask of its outputs.
# Compositors here refuse root (sway) or should not need it: under root they
# run as nobody. The test's own clients run as whoever runs the test, and
# reach the compositor's socket all the same (root may; anyone else is that
# user). Everything goes when the test ends.

source "$(dirname "${BASH_SOURCE[0]}")/saver_env.sh"

# start_compositor_env: sets WORK and COMPOSITOR_RUN (the compositor's
# XDG_RUNTIME_DIR), and AS_COMPOSITOR_USER, the command that runs another as
# the compositor's user in an environment of its own (VARIABLE=value
# arguments first add to it).
start_compositor_env() {
    WORK=$(mktemp -d)
    trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$WORK"' EXIT
    chmod 755 "$WORK"
    COMPOSITOR_RUN=$WORK/run
    mkdir -m 700 "$COMPOSITOR_RUN" "$WORK/home"
    AS_COMPOSITOR_USER=()
    if [ "$(id -u)" -eq 0 ]; then
        chown nobody:nogroup "$COMPOSITOR_RUN" "$WORK/home"
        AS_COMPOSITOR_USER=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    AS_COMPOSITOR_USER+=(env -i PATH=/usr/bin:/bin HOME="$WORK/home" XDG_RUNTIME_DIR="$COMPOSITOR_RUN")
    export XDG_CONFIG_HOME=$WORK/config
    unset DISPLAY WAYLAND_SOCKET
}

# wait_for_socket <name> <log>: exports the clients' WAYLAND_DISPLAY and
# XDG_RUNTIME_DIR once the compositor listens on its socket.
wait_for_socket() {
    within 200 test -S "$COMPOSITOR_RUN/$1" || fail "the compositor did not start: $(cat "$2")"
    export XDG_RUNTIME_DIR=$COMPOSITOR_RUN WAYLAND_DISPLAY=$1
}

# start_wayland_user <wayland_user>: the tests' user (wayland_user.cpp) on
# the compositor, as the compositor's own user, whose clients alone KWin lets
# fake input.
start_wayland_user() {
    coproc WAYLAND_USER { "${AS_COMPOSITOR_USER[@]}" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" "$1"; }
}

# wayland_user <command>: returns once the compositor has taken the command.
wayland_user() {
    local reply
    echo "$1" >&"${WAYLAND_USER[1]}" && read -r -t 10 -u "${WAYLAND_USER[0]}" reply && [ "$reply" = done ] ||
        fail "the tests' user on the compositor did not take '$1'"
}

# grab_output <output> <file>: what the output shows, at its real pixels.
grab_output() { grim -o "$1" "$2"; }

image_size() { identify -format '%wx%h' "$1"; }  # image_size <file>

# The colours of pixels, as "red green blue" (0 to 255), a line each.
pixels_at() {  # pixels_at <file> <x> <y> [<x> <y>...]
    local format=""
    while [ $# -gt 2 ]; do
        format+="%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]\n"
        set -- "$1" "${@:4}"
    done
    convert "$1" -format "$format" info:
}

# waits_for_line <file> <text>: true once a line of the file holds the text,
# within a time that only a hang outlasts.
waits_for_line() { within 200 grep -q -- "$2" "$1"; }

# scene_on <output>: true when the output's picture, left in
# $WORK/<output>.png, holds the whole scene.
scene_on() { grab_output "$1" "$WORK/$1.png" && whole_scene_in "$WORK/$1.png" >/dev/null; }

# waits_for_scene_on <output>...: true once every output named shows the
# scene; the saver starting under load or a sanitizer takes seconds.
waits_for_scene_on() {
    local output
    for output in "$@"; do within 100 scene_on "$output" || return 1; done
}

# differs_on <output> <picture>: true when the output's picture, left in
# $WORK/after.png, differs from the one given.
differs_on() {
    grab_output "$1" "$WORK/after.png" && [ "$(compare -metric AE "$2" "$WORK/after.png" null: 2>&1)" != 0 ]
}
