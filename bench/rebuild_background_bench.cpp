// Composing the saver's background (a 640 x 480 picture stretched over the
// whole stage) against two full-frame copies.

#include <benchmark/benchmark.h>

#include "bench/bench_stage.h"

namespace {

// The stage size comes from the benchmark's arguments, while the picture stays 640 x 480, so a
// larger run changes only the target.
void BM_RebuildBackground(benchmark::State& state) {
    const auto width = static_cast<int32_t>(state.range(0));
    const auto height = static_cast<int32_t>(state.range(1));
    headless::ResetMachine();
    TApplication application;
    auto* form = new TForm(&application);
    form->SetBounds(0, 0, width, height);
    auto* stage = new TBenchStage(form);
    stage->SetParent(form);
    stage->SetAlign(alClient);
    TBitmap picture;
    FillBenchPicture(picture, 640, 480);
    stage->SetColor(clTeal);
    stage->SetStretch(true);
    stage->SetImage(&picture);

    for (auto _ : state) {
        // Both steps are timed together as one pass; the setup above is not.
        stage->RebuildBackground();
        stage->ComposeBackground();
    }
}
// Each pair arrives as range(0) and range(1). The second size has four times the pixels of the
// first, and the copies below use the same pairs so that results match up.
BENCHMARK(BM_RebuildBackground)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

void BM_TwoFrameCopies(benchmark::State& state) {
    const auto width = static_cast<int32_t>(state.range(0));
    const auto height = static_cast<int32_t>(state.range(1));
    // Three frames let the second copy read what the first has just written.
    TBenchFrame first(width, height), second(width, height), third(width, height);
    for (auto _ : state) {
        CopyBlock(second, 0, 0, first, 0, 0, width, height);
        CopyBlock(third, 0, 0, second, 0, 0, width, height);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TwoFrameCopies)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

}  // namespace
