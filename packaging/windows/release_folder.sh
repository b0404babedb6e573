#!/usr/bin/env bash
# Lays out what a release offers for download, from a build's installer
# folder (package.sh): the installer, a zip of the Wintrel.scr it carries
# with a note on installing that by hand, and SHA256SUMS for both.
# Usage: release_folder.sh <installer folder> <release folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
from=$1 to=$2

installers=("$from"/Wintrel-*-setup.exe)
[ ${#installers[@]} = 1 ] && [ -f "${installers[0]}" ] || {
    echo "release_folder.sh: $from holds no one Wintrel-<version>-setup.exe" >&2
    exit 1
}
installer=$(basename "${installers[0]}")
version=${installer#Wintrel-}
version=${version%-setup.exe}

rm -rf "$to"
mkdir -p "$to/zip"
cp "$from/$installer" "$to/"
cp "$from/Wintrel.scr" "$to/zip/"
# Notepad before Windows 10 reads CR LF lines only.
sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$here/Installing.txt" >"$to/zip/Installing.txt"
(cd "$to/zip" && 7z a -tzip -bd "../Wintrel-$version.zip" Wintrel.scr Installing.txt >/dev/null)
rm -r "$to/zip"
(cd "$to" && sha256sum "$installer" "Wintrel-$version.zip" >SHA256SUMS)
