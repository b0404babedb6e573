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
wait_until 60 test -s "$WINE_WORK/host.out"
handle=$(tr -d '\r\n' <"$WINE_WORK/host.out")
[[ $handle =~ ^-?[0-9]+$ ]] || fail "the host window printed no handle"

inside() { convert "$1" -crop ${width}x${height}+$left+$top +repage "$2"; }
colours() { convert "$1" -format "%k" info:; }
magenta_pixels() { convert "$1" -fill black +opaque magenta -fill white -opaque magenta -format "%[fx:mean*w*h]" info:; }

# magenta_inside <name> <count>: that many pixels of the host's rectangle are
# magenta on the screen, left in $WINE_WORK/<name>.png, the rectangle alone
# in <name>_area.png.
magenta_inside() {
    screenshot "$WINE_WORK/$1.png" && inside "$WINE_WORK/$1.png" "$WINE_WORK/$1_area.png" &&
        [ "$(magenta_pixels "$WINE_WORK/$1_area.png")" = "$2" ]
}
wait_until 30 magenta_inside host $((width * height)) || fail "the host window never showed"

start_program pid "$saver" /p "$handle"
wait_until 60 magenta_inside preview 0 || fail "the preview never covered the host window"
[ "$(colours "$WINE_WORK/preview_area.png")" -gt 200 ] || fail "the host's rectangle does not show the scene"
# One pixel around the rectangle is still the bare screen.
convert "$WINE_WORK/preview.png" -crop $((width + 2))x$((height + 2))+$((left - 1))+$((top - 1)) +repage \
    -fill black -draw "rectangle 1,1 $width,$height" "$WINE_WORK/ring.png"
[ "$(colours "$WINE_WORK/ring.png")" = 1 ] && [ "$(magenta_pixels "$WINE_WORK/ring.png")" = 0 ] ||
    fail "the preview reaches beyond the host's rectangle"

# Without a window manager the keys go where the pointer is; in the preview a
# moving mouse ends nothing. Nothing shows that the preview took the moves:
# fixed pauses give it the time to, had they ended it.
xdotool mousemove $((left + width / 2)) $((top + height / 2)) sleep 0.5 mousemove $((left + width / 2 + 20)) $((top + height / 2 + 20))
sleep 1
kill -0 "$pid" 2>/dev/null || fail "a moving mouse ended the preview"

# Once its host is gone nobody can see the preview: it closes by itself.
kill "$host"
wait_for_exit "$host" 20
wait_for_exit "$pid" 20
[ "$STATUS" = 0 ] || fail "after its host went the preview's status is $STATUS, wanted 0"
