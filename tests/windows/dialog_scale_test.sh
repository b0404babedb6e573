#!/usr/bin/env bash
# The setup dialog at the screen's scale under wine64: at 96, 120, 144 and 192
# dots per inch (Wine's LogPixels) its client area and every control's
# rectangle are the definition's at that scale, within a pixel, and a dialog
# moved onto a monitor of another scale takes that one. Wine's stand-in for
# the dialog font is wider than Windows' own, so a label's text may be cut
# short at any scale: the layout is judged, not the glyphs.
# Usage: dialog_scale_test.sh <saver> <tools> <background> [folder for dialog-96.png and dialog-144.png]
set -u
saver=$1 tools=$2 shots=${4:-}
source "$(dirname "$0")/wine.sh"
start_wine 1024x768
failures=0

# SetupForm.def in the client area's pixels (a group box's controls at its
# offset), by window class and text; an edit's text is its own.
design="client 310 135
Button 229 30 299 62 OK
Button 229 66 299 98 Cancel
Button 8 9 217 121
Static 192 25 195 38
Static 10 24 215 50 Wintrel Screen Saver, by Quorvane.
Static 81 93 158 106 Reindeer Speed
Button 62 65 163 82 Turn Sound On
Edit 40 89 76 111"

# laid_out_at <dpi>: the dialog's layout (window_layout) is the design at that
# scale; what differs is left in $WINE_WORK/mismatch.
laid_out_at() {
    wine "$tools/window_layout.exe" Setup 2>/dev/null | tr -d '\r' >"$WINE_WORK/layout" || return 1
    awk -v dpi="$1" '
        function key(   text, i) {
            text = ""
            for (i = 6; i <= NF; i++) text = text (i > 6 ? " " : "") $i
            return $1 == "Edit" ? $1 : $1 " " text
        }
        function near(got, designed) { return got >= designed * dpi / 96 - 1 && got <= designed * dpi / 96 + 1 }
        NR == FNR { want[$1 == "client" ? "client" : key()] = $2 " " $3 " " $4 " " $5; next }
        {
            k = $1 == "client" ? "client" : key()
            if (!(k in want)) next
            found[k] = 1
            n = split(want[k], d, " ")
            for (i = 1; i <= n; i++) if (!near($(i + 1), d[i])) { bad = bad k ": " $2 " " $3 " " $4 " " $5 "\n"; break }
        }
        END {
            for (k in want) if (!(k in found)) bad = bad k ": missing\n"
            printf "%s", bad
            exit bad != ""
        }' <(echo "$design") "$WINE_WORK/layout" >"$WINE_WORK/mismatch"
}

check_layout() {  # <what> <dpi>
    wait_until 20 laid_out_at "$2" && return
    echo "FAIL $1: not laid out at $2 dpi:"
    cat "$WINE_WORK/mismatch"
    failures=$((failures + 1))
}

for dpi in 96 120 144 192; do
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    start_program pid "$saver" /c
    window=$(shown_window '^Setup$')
    [ -n "$window" ] || fail "no dialog appeared at $dpi dpi"
    check_layout "at $dpi dpi" "$dpi"
    if [ -n "$shots" ] && { [ "$dpi" = 96 ] || [ "$dpi" = 144 ]; }; then
        import -window "$window" "$shots/dialog-$dpi.png"
    fi
    if [ "$dpi" = 144 ]; then
        for move in "144 192" "192 96"; do
            set -- $move
            wine "$tools/dpi_change.exe" Setup "$1" "$2" >/dev/null 2>&1 || fail "the dialog took no scale change"
            check_layout "moved from $1 to $2 dpi" "$2"
        done
    fi
    xdotool windowfocus --sync "$window" key Escape
    wait_for_exit "$pid" 20
    [ "$STATUS" = 0 ] || fail "the dialog at $dpi dpi did not close on Escape (status $STATUS)"
done
exit $((failures != 0))
