// A frame costs what it draws: once the saver runs, a timer tick moves the
// sleigh and puts the change on the screen without allocating memory.

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/saver/saver_run.h"

namespace {

std::atomic<size_t> gAllocations{0};

}  // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size != 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

TEST(FrameCost, ATickMovesTheSleighAndPresentsItWithoutAllocating) {
    SaverRun run;
    run.Show();
    headless::Machine& machine = headless::TheMachine();
    headless::Window& window = headless::WindowOf(run.Form().Handle());
    // The headless screen's record of each present is no part of the frame.
    window.presented.reserve(window.presented.size() + 200);
    const auto tick = [&] {
        machine.now += run.Form().Timer1->Interval();
        while (auto event = machine.queue.Take(machine.now)) run.application.DispatchEvent(*event);
    };
    tick();
    const size_t presents = window.presented.size();
    const int32_t x = run.Form().Sprite1->X();
    const size_t allocations = gAllocations.load();
    for (int i = 0; i < 100; ++i) tick();
    EXPECT_EQ(gAllocations.load() - allocations, 0u);
    EXPECT_EQ(window.presented.size() - presents, 100u) << "one present a tick";
    EXPECT_EQ(run.Form().Sprite1->X(), x + 100) << "a pixel a tick";
}

}  // namespace
