#!/usr/bin/env bash
# Builds the saver and runs it full screen. Without a display it runs on a
# private Xvfb for a few seconds and saves a screenshot instead.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" xvfb imagemagick

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" >/dev/null
saver=$PWD/build/release/wintrel

if [ -n "${DISPLAY:-}" ]; then
    exec "$saver" /s
fi

display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

# A private display has no sound device either.
DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$saver" /s &
saver_pid=$!
sleep 3
if ! kill -0 "$saver_pid" 2>/dev/null; then
    status=0
    wait "$saver_pid" || status=$?
    echo "The saver ended by itself with status $status before a screenshot could be taken." >&2
    exit "$status"
fi
screenshot=$PWD/build/screenshot.png
DISPLAY=":$display" import -window root "$screenshot"
kill "$saver_pid" 2>/dev/null || true
wait "$saver_pid" 2>/dev/null || true
echo "$screenshot"
