// A frame costs what it draws: once the saver runs, a timer tick moves the
// sleigh and puts the change on the screen without allocating memory.

#include "tests/allocation_count.h"
#include "tests/saver/saver_run.h"

namespace {

TEST(FrameCost, ATickMovesTheSleighAndPresentsItWithoutAllocating) {
    if (!AllocationCount()) GTEST_SKIP() << "the address sanitizer keeps the allocation functions";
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
    const size_t allocations = *AllocationCount();
    for (int i = 0; i < 100; ++i) tick();
    EXPECT_EQ(*AllocationCount() - allocations, 0u);
    EXPECT_EQ(window.presented.size() - presents, 100u) << "one present a tick";
    EXPECT_EQ(run.Form().Sprite1->X(), x + 100) << "a pixel a tick";
}

}  // namespace
