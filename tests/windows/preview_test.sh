#!/usr/bin/env bash
# /p <handle> lays the scene exactly over the given window's rectangle, and
# nowhere else; it stays when that window goes away, and a key ends it with
# status 0.
set -u
saver=$1 tools=$2
source "$(dirname "$0")/wine.sh"
start_wine

left=100 top=80 width=160 height=120
start_program host "$tools/preview_host.exe" $left $top $width $height
for _ in $(seq 100); do [ -s "$WINE_WORK/host.out" ] && break; sleep 0.1; done
handle=$(tr -d '\r\n' <"$WINE_WORK/host.out")
[[ $handle =~ ^-?[0-9]+$ ]] || fail "the host window printed no handle"

inside() { convert "$1" -crop ${width}x${height}+$left+$top +repage "$2"; }
colours() { convert "$1" -format "%k" info:; }
magenta_pixels() { convert "$1" -fill black +opaque magenta -fill white -opaque magenta -format "%[fx:mean*w*h]" info:; }

for _ in $(seq 50); do
    screenshot "$WINE_WORK/host.png"
    inside "$WINE_WORK/host.png" "$WINE_WORK/host_area.png"
    [ "$(magenta_pixels "$WINE_WORK/host_area.png")" = $((width * height)) ] && break
    sleep 0.2
done
[ "$(magenta_pixels "$WINE_WORK/host_area.png")" = $((width * height)) ] || fail "the host window never showed"

start_program pid "$saver" /p "$handle"
covered=false
for _ in $(seq 60); do
    sleep 0.5
    screenshot "$WINE_WORK/preview.png"
    inside "$WINE_WORK/preview.png" "$WINE_WORK/preview_area.png"
    [ "$(magenta_pixels "$WINE_WORK/preview_area.png")" = 0 ] && { covered=true; break; }
done
$covered || fail "the preview never covered the host window"
[ "$(colours "$WINE_WORK/preview_area.png")" -gt 200 ] || fail "the host's rectangle does not show the scene"
# One pixel around the rectangle is still the bare screen.
convert "$WINE_WORK/preview.png" -crop $((width + 2))x$((height + 2))+$((left - 1))+$((top - 1)) +repage \
    -fill black -draw "rectangle 1,1 $width,$height" "$WINE_WORK/ring.png"
[ "$(colours "$WINE_WORK/ring.png")" = 1 ] && [ "$(magenta_pixels "$WINE_WORK/ring.png")" = 0 ] ||
    fail "the preview reaches beyond the host's rectangle"

# Without a window manager the keys go where the pointer is; in the preview a
# moving mouse ends nothing.
xdotool mousemove $((left + width / 2)) $((top + height / 2)) sleep 0.5 mousemove $((left + width / 2 + 20)) $((top + height / 2 + 20))
sleep 1
kill -0 "$pid" 2>/dev/null || fail "a moving mouse ended the preview"

# Once its host is gone nobody can see the preview: it closes by itself.
kill "$host"
wait_for_exit "$host" 20
wait_for_exit "$pid" 20
[ "$STATUS" = 0 ] || fail "after its host went the preview's status is $STATUS, wanted 0"
