#!/usr/bin/env bash
# Builds everything (Linux, sanitizers, fuzzers, both Windows targets) and runs
# every test; ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" googletest libgtest-dev libgmock-dev \
    libbenchmark-dev libcairo2-dev clang libclang-rt-14-dev xvfb xdotool imagemagick wine wine64 python3 \
    openbox tint2 x11-utils libxtst-dev xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils \
    xscreensaver xsecurelock dpkg-dev file lintian systemd desktop-file-utils libxml2-utils man-db
# A desktop's bus autolauncher, so that the test with no session bus would see one we started.
ensure_packages dbus-x11
# ps and pgrep: the tests find the savers' processes, the watcher's child among them.
ensure_packages procps
# The Wayland tests: compositors with a layer shell (sway) and without (weston), sway's screenshots (grim) and
# keys (wtype), Xwayland for X11 programs under them.
ensure_packages sway grim wtype weston xwayland swaylock
# The idle chain's test: the real swayidle starting the saver.
ensure_packages swayidle
# The watch mode's tests under KWin (the standard idle notifications) and headless GNOME mutter (its idle
# monitor, remote desktop and Xwayland), each on a session bus of its own.
ensure_packages kwin-wayland mutter dbus-daemon

jobs=$(nproc)

echo "== Windows i686 (Wintrel.scr) and x86_64, their installers and the release folder"
scripts/release-windows.sh

echo "== Windows: the i686 artifact, installer and release folder; the x86_64 build and installer under wine64"
ctest --preset win-i686
ctest --preset win-x86_64 -j "$jobs"

echo "== libFuzzer targets (clang), over their seeds"
cmake --preset fuzz >/dev/null
# One line per target; libFuzzer's own output only for a target that failed.
fuzz_failed=0
for corpus in fuzz/corpus/*/; do
    target=$(basename "$corpus")
    cmake --build --preset fuzz -j "$jobs" --target "${target}_fuzz" >/dev/null ||
        cmake --build --preset fuzz -j 1 --target "${target}_fuzz"
    mapfile -t seeds < <(find "$corpus" -type f | sort)  # files only: a folder would start a fuzzing run
    if output=$(build/fuzz/fuzz/"${target}_fuzz" "${seeds[@]}" 2>&1); then
        echo "$target: ${#seeds[@]} seeds, ok"
    else
        echo "$target: ${#seeds[@]} seeds, FAILED"
        printf '%s\n' "$output"
        fuzz_failed=1
    fi
done
[ "$fuzz_failed" -eq 0 ] || exit 1

echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
configure_and_build sanitize
ctest --preset sanitize -j "$jobs"

echo "== Linux"
configure_and_build linux
ctest --preset linux -j "$jobs"
