#!/usr/bin/env bash
# While Windows says the display is off, the saver sleeps: no timer ticks, so
# the sleigh stands still, and the carol stops. Once the display is on again
# the sleigh flies on, and the carol goes on from where it had got to. Dimmed
# is still seen. A key while asleep still ends /s with status 0. The preview
# sleeps and wakes the same. Wine tells no display state itself:
# display_state.exe hands the saver's application window the message Windows
# sends, in the saver's own thread.
set -u
saver=$1 tools=$2 background=$3 carol=$(dirname "$3")/sleigh_bells.wav
source "$(dirname "$0")/wine.sh"
start_wine

# The saver's sound goes to a file through ALSA, Wine's sound driver here,
# and the null device, which takes it as fast as it comes: the file tells
# where in the carol the sound started, not when. Each time the device opens
# the file starts again.
mkdir "$WINE_WORK/home"
recording=$WINE_WORK/carol.raw
printf 'pcm.!default { type file; slave.pcm "null"; file "%s"; format "raw" }\n' "$recording" \
    >"$WINE_WORK/home/.asoundrc"
recorded() { stat -c %s "$recording" 2>/dev/null || echo 0; }
# Some periods of the device's, enough to find the place in the carol.
plays_on() { wait_until 5 eval '[ "$(recorded)" -ge 65536 ]'; }
# carol_at: sets POSITION and LENGTH, in milliseconds, from the recording.
carol_at() {
    local found
    found=$(python3 "$(dirname "$0")/carol_position.py" "$carol" "$recording" 2>&1) || fail "$1: $found"
    read -r POSITION LENGTH <<<"$found"
}

tell() {
    wine "$tools/display_state.exe" "$1" >/dev/null 2>&1 || fail "the saver took no display state $1"
    TOLD=$EPOCHREALTIME
}
changed() { screenshot "$WINE_WORK/now.png" && [ "$(differing_pixels "$WINE_WORK/still.png" "$WINE_WORK/now.png")" != 0 ]; }
# moves: the screen changes from still.png within ten seconds, and that is
# the next still.png.
moves() { wait_until 10 changed && mv "$WINE_WORK/now.png" "$WINE_WORK/still.png"; }
# stands_still: a second goes by without a change on the screen or in the
# recording, after the last tick's repaint has had the time to show. Awake,
# the sleigh flies a pixel a tick, 10 milliseconds apart.
stands_still() {
    local bytes
    sleep 0.3
    screenshot "$WINE_WORK/still.png"
    bytes=$(recorded)
    sleep 1
    ! changed && [ "$(recorded)" = "$bytes" ]
}

HOME=$WINE_WORK/home start_program pid "$saver" /s
wait_for_scene "$background" || fail "the scene never covered the screen"
mv "$WINE_WORK/scene.png" "$WINE_WORK/still.png"
moves || fail "the sleigh does not move"
tell 2
moves || fail "the sleigh stops while the display is dimmed"
tell 0
stands_still || fail "the sleigh or the carol goes on while the display is off"
carol_at "before the first sleep"
[ "$POSITION" = 0 ] || fail "the carol did not play from its start, but from $POSITION ms"
rm "$recording"

tell 1
woke=$TOLD
moves || fail "the sleigh does not fly on once the display is on"
plays_on || fail "the carol does not play on once the display is on"
carol_at "after the first sleep"
[ "$POSITION" != 0 ] || fail "the carol starts again from its beginning after a sleep"
first=$POSITION

# Asleep again after some seconds awake, the carol goes on from where it was
# then, as far as the time taken to tell the saver shows.
tell 0
awake_ms=$(( (${TOLD/./} - ${woke/./}) / 1000 ))
stands_still || fail "the sleigh or the carol goes on while the display is off"
rm "$recording"
tell 1
moves || fail "the sleigh does not fly on after a second sleep"
plays_on || fail "the carol does not play on after a second sleep"
carol_at "after the second sleep"
off_by=$(( ((POSITION - first - awake_ms) % LENGTH + LENGTH + LENGTH / 2) % LENGTH - LENGTH / 2 ))
echo "the carol went on from $first ms, then after $awake_ms ms awake from $POSITION ms ($off_by ms off)"
[ "${off_by#-}" -le 500 ] ||
    fail "after ${awake_ms} ms awake the carol went on from $POSITION ms, not about $(( (first + awake_ms) % LENGTH )) ms"
tell 0
xdotool key a
wait_for_exit "$pid" 20
[ "$STATUS" = 0 ] || fail "after a key while asleep the saver's status is $STATUS, wanted 0"

left=100 top=80 width=160 height=120
start_program host "$tools/preview_host.exe" $left $top $width $height
wait_until 60 test -s "$WINE_WORK/host.out"
handle=$(tr -d '\r\n' <"$WINE_WORK/host.out")
[[ $handle =~ ^-?[0-9]+$ ]] || fail "the host window printed no handle"
# centre_is <colour>: the host's centre on the screen, left in still.png.
centre_is() {
    screenshot "$WINE_WORK/still.png" &&
        [ "$(convert "$WINE_WORK/still.png" -format "%[hex:p{$((left + width / 2)),$((top + height / 2))}]" info:)" = "$1" ]
}
wait_until 30 centre_is FF00FF || fail "the host window never showed"
start_program pid "$saver" /p "$handle"
wait_until 60 eval '! centre_is FF00FF' || fail "the preview never covered the host window"
moves || fail "the preview's sleigh does not move"
tell 0
stands_still || fail "the preview's sleigh moves while the display is off"
tell 1
moves || fail "the preview's sleigh does not fly on once the display is on"
kill "$host"
wait_for_exit "$pid" 20
[ "$STATUS" = 0 ] || fail "after its host went the preview's status is $STATUS, wanted 0"
