// One stage step for the full-screen sleigh against the floor for its four blits:
// the same four rectangles copied with memcpy, with the same strides.

#include <benchmark/benchmark.h>

#include "bench/bench_stage.h"
#include "sprites/sprites.h"

namespace {

constexpr int32_t kScreenWidth = 1920;
constexpr int32_t kScreenHeight = 1080;
constexpr int32_t kSpriteWidth = 280;
constexpr int32_t kSpriteHeight = 150;
constexpr int32_t kTop = 400;
// The sprite flies right one pixel per step and starts again at the left, always
// whole on the stage, so every copy does its full work.
constexpr int32_t kLastLeft = kScreenWidth - kSpriteWidth;

void BM_MoveSprites(benchmark::State& state) {
    headless::ResetMachine();
    TApplication application;
    auto* form = new TForm(&application);
    form->SetBorderStyle(bsNone);
    form->SetBounds(0, 0, kScreenWidth, kScreenHeight);
    auto* stage = new TBenchStage(form);
    stage->SetParent(form);
    stage->SetAlign(alClient);
    TBitmap picture, mask, image;
    FillBenchPicture(picture, 640, 480);
    FillBenchPicture(mask, kSpriteWidth, kSpriteHeight);
    FillBenchPicture(image, kSpriteWidth, kSpriteHeight);
    stage->SetStretch(true);
    stage->SetImage(&picture);
    auto* sprite = new TSprite(form);
    sprite->SetAndImage(&mask);
    sprite->SetOrImage(&image);
    sprite->SetParent(stage);
    sprite->SetBounds(2, kTop, kSpriteWidth, kSpriteHeight);
    sprite->Loaded();
    sprite->OnMove = [](TObject*, TRect& bounds) { bounds.Left = bounds.Left == kLastLeft ? 2 : bounds.Left + 1; };
    form->Show();

    for (auto _ : state) stage->MoveSprites();
}
BENCHMARK(BM_MoveSprites)->Unit(benchmark::kMicrosecond);

void BM_FourRectangleCopies(benchmark::State& state) {
    TBenchFrame background(kScreenWidth, kScreenHeight), work(kScreenWidth, kScreenHeight),
        screen(kScreenWidth, kScreenHeight), mask(kSpriteWidth, kSpriteHeight), image(kSpriteWidth, kSpriteHeight);
    int32_t x = 2;
    for (auto _ : state) {
        const int32_t next = x == kLastLeft ? 2 : x + 1;
        CopyBlock(work, x - 2, kTop - 2, background, x - 2, kTop - 2, kSpriteWidth + 2, kSpriteHeight + 2);
        CopyBlock(work, next, kTop, mask, 0, 0, kSpriteWidth, kSpriteHeight);
        CopyBlock(work, next, kTop, image, 0, 0, kSpriteWidth, kSpriteHeight);
        CopyBlock(screen, x - 2, kTop - 2, work, x - 2, kTop - 2, kSpriteWidth + 2, kSpriteHeight + 2);
        benchmark::ClobberMemory();
        x = next;
    }
}
BENCHMARK(BM_FourRectangleCopies)->Unit(benchmark::kMicrosecond);

}  // namespace
