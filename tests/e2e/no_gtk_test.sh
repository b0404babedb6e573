#!/usr/bin/env bash
# The saver's modes map no GTK, GDK, Pango, cairo or GLib library: the full
# screen, the preview and the display mode, as they draw. The setup dialog
# loads them with its module and shows itself. Without the module, the setup
# dialog says so in one line and ends with status 1, and a saver that must
# report a bad Speed says it in its one stderr line and runs on.
# Usage: no_gtk_test.sh <wintrel> <preview_host>
set -u
exe=$1
host=$2
source "$(dirname "$0")/saver_env.sh"
start_saver_env

toolkit='lib(gtk|gdk|gdk_pixbuf|pango|pangocairo|pangoft2|cairo|cairo-gobject|glib|gobject|gio|gmodule)-'

maps_toolkit() { grep -E "/$toolkit" "/proc/$1/maps"; }  # maps_toolkit <pid>

# expect_no_toolkit <what> <pid>: once its scene shows, the process maps none.
expect_no_toolkit() {
    local what=$1 pid=$2
    sky_shows 200x20+412+0 || fail "$what: no scene"
    running "$pid" || fail "$what: ended"
    maps_toolkit "$pid" && fail "$what maps the toolkit"
    kill "$pid"
    ends_within "$pid" 30 || fail "$what: did not end on SIGTERM"
}

"$exe" /s &
expect_no_toolkit "the saver" $!

"$host" 0 0 1024 768 >"$WORK/host_id" &
host_pid=$!
for _ in $(seq 50); do [ -s "$WORK/host_id" ] && break; sleep 0.1; done
"$exe" /p "$(cat "$WORK/host_id")" &
expect_no_toolkit "the preview" $!
kill "$host_pid"

"$exe" --root &
expect_no_toolkit "the display mode" $!

"$exe" /c 2>"$WORK/setup.err" &
pid=$!
[ -n "$(visible_window_named '^Setup$')" ] || fail "no setup dialog: $(cat "$WORK/setup.err")"
maps_toolkit "$pid" | grep -q /libgtk-3 || fail "the setup dialog maps no GTK"
kill "$pid"
ends_within "$pid" 30 || fail "the setup dialog did not end on SIGTERM"

# A copy of the program alone, away from its module.
mkdir "$WORK/alone"
cp "$exe" "$WORK/alone/wintrel"
alone=$WORK/alone/wintrel

"$alone" /c 2>"$WORK/alone.err"
status=$?
[ "$status" -eq 1 ] || fail "the setup dialog without its module ended with status $status, wanted 1"
[ "$(wc -l <"$WORK/alone.err")" -eq 1 ] && grep -q '^wintrel: cannot load the dialogs: ' "$WORK/alone.err" ||
    fail "the setup dialog without its module did not say so in one line: $(cat "$WORK/alone.err")"

write_settings '[wintrel]\nSpeed=abc\n'
"$alone" /s 2>"$WORK/speed.err" &
pid=$!
[ -n "$(visible_window_of "$pid")" ] || fail "no saver without the module"
sky_shows 200x20+412+0 || fail "no scene without the module"
[ "$(cat "$WORK/speed.err")" = "wintrel: 'abc' is not a valid integer value." ] ||
    fail "the bad Speed without the module is not the one line: $(cat "$WORK/speed.err")"
[ -z "$(xdotool search --onlyvisible --name '^wintrel$' 2>/dev/null)" ] || fail "a box showed without the module"
maps_toolkit "$pid" && fail "the saver without its module maps the toolkit"
xdotool key space
ends_within "$pid" 30 || fail "a key did not end the saver without its module"
exit 0
