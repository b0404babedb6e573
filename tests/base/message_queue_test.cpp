/*
 * Drives the message queue with made-up times instead of a clock, so that order and timing can be
 * checked exactly. Input, quit requests, invalidations and timers go in, and Drain takes events
 * out until the queue has nothing more for the given moment. HasDue and NextDeadline are checked
 * against what Drain then finds, since a wait would be built on them. Taking a timer event also
 * sets its next due time, so the order of the Drain calls within a test matters.
 */
#include "base/message_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::EventKind;

// Everything the queue hands out at time now, in order, as short names.
std::vector<std::string> Drain(TMessageQueue& queue, uint64_t now) {
    std::vector<std::string> taken;
    // This ends because a timer that fires is next due after now, and joined repaints come out
    // once.
    while (auto event = queue.Take(now)) {
        switch (event->Kind) {
        case EventKind::KeyDown: taken.push_back("key" + std::to_string(event->Key)); break;
        case EventKind::Paint: taken.push_back("paint" + std::to_string(event->Window)); break;
        case EventKind::Timer: taken.push_back("timer" + std::to_string(event->TimerId)); break;
        case EventKind::Quit: taken.push_back("quit"); break;
        default: taken.push_back("other"); break;
        }
    }
    return taken;
}

platform::Event Key(uint16_t key) {
    platform::Event event;
    event.Kind = EventKind::KeyDown;
    event.Key = key;
    // Window 1 matters to the ForgetWindow test, where this key has to vanish along with the
    // window's repaint.
    event.Window = 1;
    return event;
}

// Whatever order things were posted in, input comes first, then the quit
// request, then repaints, then due timers.
TEST(MessageQueue, HandsOutInputThenQuitThenRepaintsThenTimers) {
    const struct {
        const char* name;
        std::vector<std::string> posts;  // in this order, all before time 100
        std::vector<std::string> taken;
    } cases[] = {
        {"timer due before anything else was posted", {"timer1", "paint1", "key65"}, {"key65", "paint1", "timer1"}},
        {"repaint posted before input", {"paint1", "key65", "key66"}, {"key65", "key66", "paint1"}},
        {"quit after a repaint", {"paint1", "quit", "key65"}, {"key65", "quit", "paint1"}},
        {"repeated invalidation joins into one repaint", {"paint1", "paint1", "key65"}, {"key65", "paint1"}},
    };
    for (const auto& c : cases) {
        TMessageQueue queue;
        for (const std::string& post : c.posts) {
            if (post == "quit") queue.PostQuit();
            else if (post.starts_with("key")) queue.PostInput(Key(static_cast<uint16_t>(std::stoi(post.substr(3)))));
            else if (post.starts_with("paint"))
                queue.Invalidate(std::stoul(post.substr(5)), Rect(0, 0, 10, 10));
            else queue.StartTimer(static_cast<uint32_t>(std::stoul(post.substr(5))), 10, 0);
        }
        EXPECT_EQ(Drain(queue, 100), c.taken) << c.name;
    }
}

TEST(MessageQueue, ALateTimerFiresOnceAndCountsItsNextIntervalFromThen) {
    TMessageQueue queue;
    queue.StartTimer(7, 10, 0);
    EXPECT_EQ(Drain(queue, 9), std::vector<std::string>{});
    // Ten intervals late: one tick, not ten.
    EXPECT_EQ(Drain(queue, 100), std::vector<std::string>{"timer7"});
    // Counted from the late tick: 100 + 10 = 110, not the next multiple after the original due
    // time of 10.
    EXPECT_EQ(queue.NextDeadline(), 110u);
    EXPECT_EQ(Drain(queue, 109), std::vector<std::string>{});
    EXPECT_EQ(Drain(queue, 110), std::vector<std::string>{"timer7"});
}

// The loop's wait blocks only while nothing is due, or it would starve its sources.
TEST(MessageQueue, HasDueExactlyWhenTakeHandsSomethingOut) {
    TMessageQueue queue;
    EXPECT_FALSE(queue.HasDue(1000));
    queue.StartTimer(3, 10, 0);
    queue.StartTimer(2, 30, 0);
    EXPECT_FALSE(queue.HasDue(9));
    EXPECT_TRUE(queue.HasDue(10));
    // Firing at 10 moves timer 3 on to 20, so it stays out of the drains at 11 below.
    EXPECT_EQ(Drain(queue, 10), std::vector<std::string>{"timer3"});
    queue.Invalidate(1, Rect(0, 0, 10, 10));
    EXPECT_TRUE(queue.HasDue(11));
    EXPECT_EQ(Drain(queue, 11), std::vector<std::string>{"paint1"});
    queue.PostQuit();
    EXPECT_TRUE(queue.HasDue(11));
    EXPECT_EQ(Drain(queue, 11), std::vector<std::string>{"quit"});
    queue.PostInput(Key(65));
    EXPECT_TRUE(queue.HasDue(11));
    EXPECT_EQ(Drain(queue, 11), std::vector<std::string>{"key65"});
    // Without this, timer 3 would be due at 20. Only timer 2 is left, with its first tick at 30.
    queue.StopTimer(3);
    EXPECT_FALSE(queue.HasDue(29));
    EXPECT_EQ(queue.NextDeadline(), 30u);
}

// Among timers due at the same time the lowest id comes first, whatever the starting order.
TEST(MessageQueue, TimersDueTogetherComeByTheirIds) {
    TMessageQueue queue;
    queue.StartTimer(9, 10, 0);
    queue.StartTimer(4, 10, 0);
    // Started at 5 with an interval of 5, it falls due at 10 like the other two, though it was
    // started last.
    queue.StartTimer(6, 5, 5);
    EXPECT_EQ(Drain(queue, 10), (std::vector<std::string>{"timer4", "timer6", "timer9"}));
}

TEST(MessageQueue, HeldTimersKeepTheirPlacesAndFireOnceWhenLetGo) {
    TMessageQueue queue;
    queue.StartTimer(1, 10, 0);
    queue.HoldTimers(true);
    queue.PostInput(Key(65));
    EXPECT_EQ(Drain(queue, 500), (std::vector<std::string>{"key65"})) << "input still comes";
    // Held timers must not count as due: Take would hand out nothing, and a loop relying on HasDue
    // would spin.
    EXPECT_FALSE(queue.HasDue(500));
    EXPECT_FALSE(queue.NextDeadline()) << "nothing to wake for";
    queue.HoldTimers(false);
    // Holding doesn't move the due time, so 10 is still there, now long past.
    EXPECT_EQ(queue.NextDeadline(), 10u);
    EXPECT_EQ(Drain(queue, 500), (std::vector<std::string>{"timer1"}));
    // A single tick makes up for the whole hold, and the next is counted from it: 500 + 10.
    EXPECT_EQ(queue.NextDeadline(), 510u);
}

// Each monitor's window has a timer of its own: they tick together, and a
// wake-up for the earliest waits the slack for the others.
TEST(MessageQueue, ATimerOfAnotherTimersIntervalTicksInStepWithIt) {
    TMessageQueue queue;
    queue.StartTimer(1, 10, 0);
    // On its own it would be due at 13. Joining timer 1's beat, it skips the tick at 10, only 7
    // after its start, and takes the one at 20.
    queue.StartTimer(2, 10, 3);
    // No other timer has an interval of 7, so this one keeps its own beat: 10, 17, 26.
    queue.StartTimer(3, 7, 3);
    EXPECT_EQ(Drain(queue, 10), (std::vector<std::string>{"timer1", "timer3"}));
    EXPECT_EQ(queue.NextDeadline(), 17u);
    EXPECT_EQ(Drain(queue, 19), (std::vector<std::string>{"timer3"}));
    EXPECT_EQ(Drain(queue, 20), (std::vector<std::string>{"timer1", "timer2"})) << "the first tick an interval late";
}

TEST(MessageQueue, ADeadlineWithSlackServesTheTimersDueWithinIt) {
    TMessageQueue queue;
    queue.StartTimer(1, 10, 0);
    queue.StartTimer(2, 11, 0);
    queue.StartTimer(3, 15, 0);
    const struct {
        uint64_t slack;
        uint64_t deadline;
    } cases[] = {{0, 10}, {1, 11}, {2, 11}, {5, 15}, {100, 15}};
    for (const auto& c : cases) EXPECT_EQ(queue.NextDeadline(c.slack), c.deadline) << "slack " << c.slack;
    EXPECT_EQ(Drain(queue, 11), (std::vector<std::string>{"timer1", "timer2"}));
}

TEST(MessageQueue, RepaintsOfAForgottenWindowAndEmptyAreasNeverCome) {
    TMessageQueue queue;
    queue.Invalidate(1, Rect(0, 0, 10, 10));
    // Left equals right, so the area has no width and asks for no repaint.
    queue.Invalidate(2, Rect(5, 5, 5, 9));
    queue.PostInput(Key(65));
    // Drops the key posted to window 1 as well as its repaint.
    queue.ForgetWindow(1);
    EXPECT_EQ(Drain(queue, 0), std::vector<std::string>{});
}

}  // namespace
