# Sourced by the monitor tests: a private Xorg server on the dummy video
# driver, whose RandR outputs (DUMMY0, DUMMY1…) can be given modes and places
# as real monitors are. Xvfb cannot: its RandR refuses monitors of its own.
# Gone when the test ends.

# start_xorg_dummy <layout>: side (1024x768 at 0,0, the primary, and 800x600
# at 1024,0) or left (the same pair with the 800x600 one at 0,0, so that the
# primary lies at 800,0).
start_xorg_dummy() {
    XORG_WORK=$(mktemp -d)
    cat >"$XORG_WORK/xorg.conf" <<'CONF'
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 4096 2048
  EndSubSection
EndSection
CONF
    : >"$XORG_WORK/display"
    Xorg -displayfd 3 -noreset -nolisten tcp -config "$XORG_WORK/xorg.conf" -configdir "$XORG_WORK/none" \
        -logfile "$XORG_WORK/log" 3>"$XORG_WORK/display" >/dev/null 2>&1 &
    XORG_PID=$!
    trap stop_xorg_dummy EXIT
    for _ in $(seq 100); do [ -s "$XORG_WORK/display" ] && break; sleep 0.05; done
    [ -s "$XORG_WORK/display" ] || { echo "FAIL: Xorg did not start: $(tail -n 5 "$XORG_WORK/log")"; exit 1; }
    export DISPLAY=":$(cat "$XORG_WORK/display")"
    # The dummy's second output has no modes of its own.
    xrandr --newmode 800x600_dummy 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync
    xrandr --addmode DUMMY1 800x600_dummy
    case $1 in
    side) places=(0x0 1024x0) ;;
    left) places=(800x0 0x0) ;;
    *) echo "FAIL: no layout $1"; exit 1 ;;
    esac
    xrandr --output DUMMY0 --mode 1024x768 --pos "${places[0]}" --primary \
        --output DUMMY1 --mode 800x600_dummy --pos "${places[1]}"
    # A full query makes the server probe its outputs: until then DUMMY1 stays
    # "disconnected" for clients that read the current state only (Wine).
    xrandr >/dev/null
}

stop_xorg_dummy() {
    kill $(jobs -p) 2>/dev/null
    kill "$XORG_PID" 2>/dev/null
    wait "$XORG_PID" 2>/dev/null
    rm -rf "$XORG_WORK"
}

# monitor_shot <file> <WxH+X+Y>: one monitor's part of the screen.
monitor_shot() {
    import -window root -crop "$2" +repage -depth 8 "$1"
}
