#!/usr/bin/env bash
# Signing with a throwaway certificate of the test's own: with
# WINTREL_SIGN_PKCS12 and WINTREL_SIGN_PASSWORD set, package.sh (as the build
# runs it) signs the saver before the installer packs it, the uninstaller and
# the installer, and osslsigncode verifies each against that certificate.
# Without them the build signed nothing.
# Usage: signing_test.sh <Wintrel.scr> <wintrel.nsi> <package.sh> <the build's installer>
set -u
saver=$1 script=$2 package=$3 built=$4
fail() {
    echo "FAIL: $*"
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Wintrel test signer" \
    -addext extendedKeyUsage=codeSigning -keyout "$work/key.pem" -out "$work/signer.pem" >/dev/null 2>&1 &&
    openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/signer.pem" -passout pass:throwaway \
        -out "$work/signer.p12" || fail "openssl made no certificate"
WINTREL_SIGN_PKCS12=$work/signer.p12 WINTREL_SIGN_PASSWORD=throwaway \
    "$package" "$saver" "$script" "$work/out" Wintrel-signed.exe >"$work/package.log" 2>&1 ||
    fail "signing and packing failed: $(cat "$work/package.log")"

# The saver and the uninstaller as the installer carries them.
carried=$(7z l -slt "$work/out/Wintrel-signed.exe" | sed -n 's/^Path = \(.*\/Wintrel\.scr\)$/\1/p')
7z x -so "$work/out/Wintrel-signed.exe" "$carried" >"$work/Wintrel.scr" 2>/dev/null &&
    7z x -so "$work/out/Wintrel-signed.exe" Uninstall.exe >"$work/Uninstall.exe" 2>/dev/null ||
    fail "7-Zip cannot take the saver and the uninstaller out of the installer"
for file in "$work/Wintrel.scr" "$work/Uninstall.exe" "$work/out/Wintrel-signed.exe"; do
    osslsigncode verify -CAfile "$work/signer.pem" -in "$file" >"$work/verify.log" 2>&1 ||
        fail "$(basename "$file") does not verify: $(grep -i -m 3 'fail\|error\|no signature' "$work/verify.log")"
done
! osslsigncode verify -in "$built" >/dev/null 2>&1 || fail "the build's installer is signed, with no certificate given"
