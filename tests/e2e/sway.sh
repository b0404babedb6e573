# Sourced by the Wayland end-to-end tests: a private headless sway 1.7 with no
# input devices but virtual ones (a keyboard held from the start, wtype's, and
# the tests' pointer helper), its outputs side by side from 0,0 at the sizes
# asked for.

source "$(dirname "${BASH_SOURCE[0]}")/wayland_env.sh"

# start_sway <WIDTHxHEIGHT[@SCALE]>...: one output each, in that order, named
# HEADLESS-1, HEADLESS-2 and on; SCALE a whole number. Exports SWAYSOCK too,
# for swaymsg. With SWAY_XWAYLAND=force, XWayland starts with sway, and
# use_xwayland exports its DISPLAY, open to this test's user as well.
start_sway() {
    start_compositor_env
    local config=$WORK/sway.conf x=0 n=0 i wanted size scale
    {
        echo "xwayland ${SWAY_XWAYLAND:-disable}"
        for wanted in "$@"; do
            n=$((n + 1))
            size=${wanted%@*}
            scale=1
            [[ $wanted == *@* ]] && scale=${wanted#*@}
            echo "output HEADLESS-$n mode $size pos $x 0 scale $scale"
            x=$((x + ${size%x*} / scale))
        done
    } >"$config"
    chmod 644 "$config"
    "${AS_COMPOSITOR_USER[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        sway -c "$config" >"$WORK/sway.log" 2>&1 &
    within 100 compgen -G "$COMPOSITOR_RUN/sway-ipc.*.sock" >/dev/null ||
        fail "sway did not start: $(cat "$WORK/sway.log")"
    SWAYSOCK=$(compgen -G "$COMPOSITOR_RUN/sway-ipc.*.sock")
    export SWAYSOCK
    wait_for_socket "$(basename "$(compgen -G "$COMPOSITOR_RUN/wayland-*[0-9]")")" "$WORK/sway.log"
    # The headless back end starts with one output; the others are made here.
    for ((i = 1; i < n; i++)); do swaymsg -q create_output; done
    within 100 sway_has_outputs "$@" || { swaymsg -t get_outputs; fail "sway's outputs are not as asked"; }
    hold_keyboard
}

# A client takes a keyboard only when the seat announces one. wtype's own
# comes and goes with each run, so keys it sends could reach a client that
# has not taken the keyboard yet; a keyboard held from before any client
# starts means every client has one, and each wtype's keys arrive.
hold_keyboard() {
    wtype -s 600000 &
    within 100 eval 'swaymsg -t get_inputs | grep -q "\"type\": \"keyboard\""' ||
        fail "the virtual keyboard did not come: $(swaymsg -t get_inputs)"
}

# True when the outputs are as start_sway asked: modes, places, scales.
sway_has_outputs() {
    local outputs n=0 x=0 wanted size scale
    outputs=$(swaymsg -p -t get_outputs) || return 1
    for wanted in "$@"; do
        n=$((n + 1))
        size=${wanted%@*}
        scale=1
        [[ $wanted == *@* ]] && scale=${wanted#*@}
        grep -A 3 "^Output HEADLESS-$n " <<<"$outputs" | tr -d '\n' |
            grep -q "Current mode: $size @.*Position: $x,0 *Scale factor: $scale\.0" || return 1
        x=$((x + ${size%x*} / scale))
    done
}

use_xwayland() {
    local found=$WORK/home/display
    swaymsg -q exec "xhost +si:localuser:$(id -un) >/dev/null && printenv DISPLAY >$found.new && mv $found.new $found"
    within 100 test -s "$found" || fail "sway started no XWayland: $(cat "$WORK/sway.log")"
    DISPLAY=$(cat "$found")
    export DISPLAY
}

# place_cursor <x> <y>: the seat's cursor there, in the global space.
place_cursor() { swaymsg -q "seat seat0 cursor set $1 $2"; }

# start_pointer <helper>: the tests' virtual pointer, one for the whole test
# so that the seat keeps its pointer.
start_pointer() {
    coproc POINTER { "$1"; }
}

# pointer <command>: returns once the compositor has taken the command and
# sent the clients what it makes of it.
pointer() {
    local reply
    echo "$*" >&"${POINTER[1]}" && read -r -t 10 -u "${POINTER[0]}" reply && [ "$reply" = done ] ||
        fail "the virtual pointer did not take '$*'"
}
