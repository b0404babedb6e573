#!/usr/bin/env bash
# The watch mode under KWin, whose idle time comes through the standard
# ext_idle_notifier_v1: the cycle of watch_env.sh, and its idle inhibitor.
# KWin's end ends the watcher with status 0 and leaves no saver behind.
# Usage: kwin_watch_test.sh <wintrel> <wayland_user>
set -u
exe=$1
source "$(dirname "$0")/kwin.sh"
source "$(dirname "$0")/watch_env.sh"
export SDL_AUDIODRIVER=dummy

# KWin lets no other client take pictures of the screen. A saver that has
# not shown takes no keys, and the key is what ends it in the cycle.
shows() { running "$1"; }  # shows <pid> <seconds>
press_key() { wayland_user key; }

start_kwin "$2"
watch_cycle "the compositor's idle time (ext_idle_notifier_v1) on wayland-kwin"
inhibitor_holds_off
ends_with_session kill -TERM "$KWIN_PID"
