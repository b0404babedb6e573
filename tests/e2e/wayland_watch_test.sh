#!/usr/bin/env bash
# The watch mode under headless sway 1.7, whose idle time comes through KDE's
# org_kde_kwin_idle: the cycle of watch_env.sh and its idle inhibitor, and
# sway's end ends the watcher with status 0 and leaves no saver behind. Under weston, which tells
# no idle time, the watcher says why in one line and ends with status 1.
# Usage: wayland_watch_test.sh <wintrel> <wayland_user>
set -u
exe=$1
user=$2
source "$(dirname "$0")/sway.sh"
source "$(dirname "$0")/weston.sh"
source "$(dirname "$0")/watch_env.sh"
export SDL_AUDIODRIVER=dummy

shows() { within $((10 * $2)) scene_on HEADLESS-1; }  # shows <pid> <seconds>
press_key() { wtype -k Escape; }

sway_cycle() {
    start_sway 640x480
    watch_cycle "the compositor's idle time (org_kde_kwin_idle) on $WAYLAND_DISPLAY"
    start_wayland_user "$user"
    inhibitor_holds_off
    ends_with_session swaymsg -q exit
}

no_idle_time() {
    start_weston
    local status=0
    timeout 10 "$exe" --watch 2>"$WORK/watch.err" || status=$?
    [ "$status" -eq 1 ] || fail "under weston the watcher ended with status $status, wanted 1 at once"
    local said="wintrel: no idle time to watch: the compositor on wayland-weston tells no idle time:"
    [ "$(cat "$WORK/watch.err")" = "$said it offers neither ext_idle_notifier_v1 nor org_kde_kwin_idle" ] ||
        fail "under weston the watcher said: $(cat "$WORK/watch.err")"
}

(sway_cycle) || exit 1
(no_idle_time) || exit 1
