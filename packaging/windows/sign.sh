#!/usr/bin/env bash
# Signs a Windows executable in place with the certificate and key of the
# PKCS#12 file WINTREL_SIGN_PKCS12, whose password is WINTREL_SIGN_PASSWORD
# (read from a pipe, not the command line). No timestamp: signing asks no server.
# Usage: sign.sh <file>
set -euo pipefail
file=$1
printf '%s' "$WINTREL_SIGN_PASSWORD" |
    osslsigncode sign -pkcs12 "$WINTREL_SIGN_PKCS12" -readpass - -h sha256 -n Wintrel -in "$file" -out "$file.signed" \
        >/dev/null
mv "$file.signed" "$file"
