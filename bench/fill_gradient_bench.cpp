// The gradient's 256 band fills against one fill of the whole frame.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_stage.h"

namespace {

// Both benchmarks use this size, so their times compare directly.
constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;

void BM_FillGradient(benchmark::State& state) {
    headless::ResetMachine();
    TApplication application;
    auto* form = new TForm(&application);
    form->SetBounds(0, 0, kWidth, kHeight);
    auto* stage = new TBenchStage(form);
    stage->SetParent(form);
    stage->SetAlign(alClient);
    stage->SetColor(clTeal);
    stage->SetGradient(true);
    // Runs once ahead of the loop, which keeps its cost out of the gradient's time.
    stage->ComposeBackground();

    for (auto _ : state) stage->FillGradient(clTeal, clBlack);
}
BENCHMARK(BM_FillGradient)->Unit(benchmark::kMicrosecond);

void BM_FrameFill(benchmark::State& state) {
    TBenchFrame frame(kWidth, kHeight);
    for (auto _ : state) {
        std::fill_n(frame.Pixels.data(), frame.Pixels.size(), 0x008080u);
        // Makes the compiler treat the pixels as read; without it, fills that nothing looks at
        // could be optimized away.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameFill)->Unit(benchmark::kMicrosecond);

}  // namespace
