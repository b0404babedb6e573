#!/usr/bin/env bash
# Puts the screen saver and its installer in a folder: Wintrel.scr, and the
# installer that carries it. With WINTREL_SIGN_PKCS12 (a PKCS#12 file) and
# WINTREL_SIGN_PASSWORD set, the saver, the uninstaller and the installer are
# signed with that certificate (sign.sh); without them nothing is.
# Usage: package.sh <Wintrel.scr> <wintrel.nsi> <folder> <installer name>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
saver=$1 script=$2 folder=$3 installer=$4

mkdir -p "$folder"
rm -f "$folder"/Wintrel-*-setup.exe  # one installer, of this version
cp "$saver" "$folder/Wintrel.scr"
defines=(-DSCREEN_SAVER="$folder/Wintrel.scr" -DOUTFILE="$folder/$installer")
if [ -n "${WINTREL_SIGN_PKCS12:-}" ] && [ -n "${WINTREL_SIGN_PASSWORD:-}" ]; then
    # Before it is packed, so that the installer carries the signed file.
    "$here/sign.sh" "$folder/Wintrel.scr"
    defines+=(-DSIGN="$here/sign.sh")
else
    echo "Not signing the files in $folder: WINTREL_SIGN_PKCS12 and WINTREL_SIGN_PASSWORD are not set." >&2
fi
makensis -NOCD -V2 -WX "${defines[@]}" "$script"
