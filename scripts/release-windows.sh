#!/usr/bin/env bash
# Builds both Windows flavours and lays out what a release offers for download
# in build/release-windows/: the installer Wintrel-<version>-setup.exe, a zip
# of the 32-bit Wintrel.scr with a note on installing it by hand, and
# SHA256SUMS for both. The 64-bit installer, which only the tests use (Wine
# here runs no 32-bit code), goes to build/release-windows-test/. With
# WINTREL_SIGN_PKCS12 and WINTREL_SIGN_PASSWORD set, every file is signed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"

configure_and_build win-i686
configure_and_build win-x86_64

packaging/windows/release_folder.sh build/win-i686/installer build/release-windows
rm -rf build/release-windows-test
mkdir -p build/release-windows-test
cp build/win-x86_64/installer/Wintrel-*-setup.exe build/release-windows-test/
(cd build/release-windows && sha256sum -c --quiet SHA256SUMS)
echo "In build/release-windows: $(cd build/release-windows && echo *)"
