#!/usr/bin/env bash
# The release folder, laid out from the build's installer folder as
# scripts/release-windows.sh lays it out: its sums check, the installer is the
# build's, and the zip holds the Wintrel.scr the installer carries with the
# note on installing it by hand.
# Usage: release_folder_test.sh <installer folder> <release_folder.sh>
set -u
from=$1 layout=$2
fail() {
    echo "FAIL: $*"
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$layout" "$from" "$work/release" || fail "no release folder was laid out"
cd "$work/release" || exit 1
sha256sum -c --quiet SHA256SUMS || fail "the sums do not check"
installer=$(basename "$from"/Wintrel-*-setup.exe)
version=${installer#Wintrel-}
zip=Wintrel-${version%-setup.exe}.zip
[ "$(ls | sort)" = "$(printf '%s\n' SHA256SUMS "$installer" "$zip" | sort)" ] || fail "the folder holds: $(ls)"
[ "$(awk '{print $2}' SHA256SUMS | sort)" = "$(printf '%s\n' "$installer" "$zip" | sort)" ] ||
    fail "SHA256SUMS sums other files: $(cat SHA256SUMS)"
cmp -s "$installer" "$from/$installer" || fail "the installer is not the build's"
zipped=$(7z l -slt "$zip" | sed -n '/^----------/,$ s/^Path = //p' | sort | tr '\n' ' ')
[ "$zipped" = "Installing.txt Wintrel.scr " ] || fail "the zip holds $zipped"
7z x -so "$zip" Wintrel.scr 2>/dev/null | cmp -s - "$from/Wintrel.scr" ||
    fail "the zip's Wintrel.scr is not the build's"
7z x -so "$zip" Installing.txt 2>/dev/null | grep -q "Wintrel-${version%-setup.exe}-setup.exe" ||
    fail "the note does not name the installer"
