#!/usr/bin/env bash
# Long libFuzzer runs, by hand: scripts/fuzz.sh [seconds per target] [target...]
# New inputs go to build/fuzz-corpus/<target>; the committed seeds stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev libgtest-dev libgmock-dev

seconds=${1:-300}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(ls fuzz/corpus)

cmake --preset fuzz >/dev/null
for target in "${targets[@]}"; do
    cmake --build --preset fuzz -j "$(nproc)" --target "${target}_fuzz" >/dev/null
    mkdir -p "build/fuzz-corpus/$target"
    echo "== $target for ${seconds}s"
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -artifact_prefix="build/fuzz-$target-" \
        "build/fuzz-corpus/$target" "fuzz/corpus/$target" 2>&1 | grep -E '^(#[0-9]+ +DONE|Done|==[0-9]+==ERROR)' || true
done
