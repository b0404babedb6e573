#!/usr/bin/env bash
# The 64-bit installer under wine64, silent both ways, twice in one prefix:
# it puts Wintrel.scr in the system folder and selects it, registers an
# uninstaller that takes every file and the entry away again, and the
# uninstaller clears the selection only while it still names Wintrel.
# Usage: installer_test.sh <installer> <the Wintrel.scr it carries> <background>
set -u
installer=$1 saver=$2 background=$3
source "$(dirname "$0")/wine.sh"
start_wine

desktop_key='HKCU\Control Panel\Desktop'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Wintrel'
installed='C:\windows\system32\Wintrel.scr'
program_folder=$WINEPREFIX/drive_c/Program\ Files/Wintrel

# value <key> <name>: the registry value's data; fails when there is none.
value() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v name="$2" '$1 == name { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print; found = 1 } END { exit !found }'
}

set_value() { wine reg add "$1" /v "$2" /t REG_SZ /d "$3" /f >/dev/null 2>&1; }

expect_value() {  # <key> <name> <data>
    local got
    got=$(value "$1" "$2") || fail "$1 has no $2, wanted '$3'"
    [ "$got" = "$3" ] || fail "$1's $2 is '$got', wanted '$3'"
}

install() {
    start_program pid "$installer" /S
    wait_for_exit "$pid" 120
    [ "$STATUS" = 0 ] || fail "the silent install ended with status $STATUS"
    cmp -s "$WINDOWS_DIR/system32/Wintrel.scr" "$saver" || fail "the system folder holds no copy of the saver"
    [ -f "$program_folder/Uninstall.exe" ] || fail "no uninstaller in $program_folder"
    expect_value "$desktop_key" SCRNSAVE.EXE "$installed"
    expect_value "$desktop_key" ScreenSaveActive 1
    expect_value "$uninstall_key" DisplayName Wintrel
    expect_value "$uninstall_key" DisplayVersion "$(basename "$installer" | sed 's/^Wintrel-\(.*\)-setup\.exe$/\1/')"
    expect_value "$uninstall_key" Publisher Quorvane
    expect_value "$uninstall_key" DisplayIcon "$installed,0"
    [ "$(value "$uninstall_key" EstimatedSize)" != 0x0 ] || fail "the uninstall entry gives no size"
}

# uninstall: through the entry's UninstallString, silently. The uninstaller
# runs a copy of itself from the temporary folder and ends at once: wait for
# every program of the prefix.
uninstall() {
    local command
    command=$(value "$uninstall_key" UninstallString) || fail "no UninstallString"
    wine "${command//\"/}" /S >/dev/null 2>&1 || fail "the uninstaller did not start"
    timeout 60 wineserver -w || fail "the uninstaller did not end within a minute"
    [ ! -e "$WINDOWS_DIR/system32/Wintrel.scr" ] || fail "the saver is still in the system folder"
    [ ! -e "$program_folder" ] || fail "$program_folder is still there"
    ! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall entry is still there"
}

# The system hears of the selection: the installer's call turns this back on.
set_value "$desktop_key" ScreenSaveActive 0
install

start_program pid "$installed" /s
wait_for_scene "$background" || fail "the installed saver never showed the scene"
xdotool key a
wait_for_exit "$pid" 20
[ "$STATUS" = 0 ] || fail "after a key the installed saver's status is $STATUS, wanted 0"

# The saver's settings go with it; another program's stay.
printf '[Wintrel]\r\nSpeed=20\r\n[Other]\r\nKey=1\r\n' >"$WINDOWS_DIR/CONTROL.INI"
uninstall
! value "$desktop_key" SCRNSAVE.EXE >/dev/null || fail "SCRNSAVE.EXE still names Wintrel after uninstalling"
[ "$(tr -d '\r' <"$WINDOWS_DIR/CONTROL.INI")" = "$(printf '[Other]\nKey=1')" ] ||
    fail "CONTROL.INI after uninstalling: $(cat "$WINDOWS_DIR/CONTROL.INI")"

# A saver the user picked after installing stays selected.
install
set_value "$desktop_key" SCRNSAVE.EXE 'C:\windows\system32\other.scr'
uninstall
expect_value "$desktop_key" SCRNSAVE.EXE 'C:\windows\system32\other.scr'
