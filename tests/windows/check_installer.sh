#!/usr/bin/env bash
# The installer, from its bytes (7-Zip reads NSIS installers): it carries the
# Wintrel.scr built beside it, byte for byte, and its uninstaller.
# Usage: check_installer.sh <installer> <Wintrel.scr>
set -u
installer=$1 saver=$2
fail() {
    echo "FAIL: $*"
    exit 1
}

listing=$(7z l -slt "$installer") || fail "7-Zip cannot read $installer"
paths=$(sed -n '/^----------/,$ s/^Path = //p' <<<"$listing")
carried=$(grep -x '.*/Wintrel\.scr' <<<"$paths")
[ "$(wc -l <<<"$carried")" = 1 ] && [ -n "$carried" ] || fail "the installer carries no one Wintrel.scr: $paths"
7z x -so "$installer" "$carried" 2>/dev/null | cmp -s - "$saver" || fail "$carried in the installer is not $saver"
grep -qx 'Uninstall\.exe' <<<"$paths" || fail "the installer writes no Uninstall.exe"
