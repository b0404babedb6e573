#!/usr/bin/env bash
# /s covers the screen with the scene, the sleigh moves, and a key ends the
# saver with status 0.
set -u
saver=$1 background=$3
source "$(dirname "$0")/wine.sh"
start_wine

start_program pid "$saver" /s
wait_for_scene "$background" || fail "the scene never covered the screen"
moved() { screenshot "$WINE_WORK/later.png" && [ "$(differing_pixels "$WINE_WORK/scene.png" "$WINE_WORK/later.png")" != 0 ]; }
wait_until 30 moved || fail "the sleigh does not move"
shows_scene "$WINE_WORK/later.png" "$background" || fail "a later screen is not the scene"

xdotool key a
wait_for_exit "$pid" 20
[ "$STATUS" = 0 ] || fail "after a key the saver's status is $STATUS, wanted 0"
