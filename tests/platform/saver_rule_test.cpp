/*
 * Plays scripted runs of session events through NextWatchStep and checks the saver action each one
 * asks for. The rule is handed its facts and whether a saver runs, so the test carries both from
 * step to step, as a caller would. A run's events must therefore go in order, each step building
 * on the facts returned by the one before.
 */
#include "platform/linux/watch/saver_rule.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using platform::watch::NextWatchStep;
using platform::watch::SaverAction;
using platform::watch::TWatchFacts;
using platform::watch::WatchEvent;

constexpr auto Idle = WatchEvent::UserIdle;
constexpr auto Back = WatchEvent::UserBack;
constexpr auto Inhibited = WatchEvent::Inhibited;
constexpr auto Uninhibited = WatchEvent::Uninhibited;
constexpr auto Covered = WatchEvent::Covered;
constexpr auto Uncovered = WatchEvent::Uncovered;
constexpr auto RewaitOver = WatchEvent::RewaitOver;
// Not an event of the rule's: the saver ends by itself (a key, its own end).
constexpr std::optional<WatchEvent> kSaverEnds;

// Short names keep each row of actions readable beneath its row of events.
constexpr auto _ = SaverAction::None;
constexpr auto Start = SaverAction::Start;
constexpr auto Stop = SaverAction::Stop;

TEST(SaverRule, StartsAndStopsTheSaverAsTheSessionSays) {
    const struct {
        const char* name;
        std::vector<std::optional<WatchEvent>> events;
        std::vector<SaverAction> actions;  // one for each event
        bool rewaitingAtTheEnd;
    } cases[] = {
        {"idle starts it, and the next idle again", {Idle, kSaverEnds, Back, Idle}, {Start, _, _, Start}, false},
        {"one still running at the next idle is left", {Idle, Back, Idle}, {Start, _, _}, false},
        {"an inhibitor keeps it away; its end waits a whole idle time",
         {Inhibited, Idle, Uninhibited, RewaitOver}, {_, _, _, Start}, false},
        {"the wait goes on after the inhibitor's end", {Inhibited, Idle, Uninhibited}, {_, _, _}, true},
        {"the user back during the wait", {Inhibited, Idle, Uninhibited, Back, RewaitOver}, {_, _, _, _, _}, false},
        {"an inhibitor back during the wait", {Inhibited, Idle, Uninhibited, Inhibited, RewaitOver},
         {_, _, _, _, _}, false},
        {"an inhibitor gone before idle asks no wait", {Inhibited, Uninhibited, Idle}, {_, _, Start}, false},
        {"an inhibitor leaves a running saver", {Idle, Inhibited}, {Start, _}, false},
        {"a lock ends it, and none comes while locked", {Idle, Covered, Back, Idle}, {Start, Stop, _, _}, false},
        {"a lock with no saver does nothing", {Covered}, {_}, false},
        {"an unlock starts none; the next idle does", {Covered, Idle, Uncovered, Back, Idle}, {_, _, _, _, Start},
         false},
        {"the wait's end while locked starts none", {Inhibited, Idle, Uninhibited, Covered, RewaitOver},
         {_, _, _, _, _}, false},
    };
    for (const auto& c : cases) {
        // Fatal, because the loop below indexes actions by the position of the event.
        ASSERT_EQ(c.events.size(), c.actions.size()) << c.name;
        // Fresh facts for each case, so no inhibitor, lock or wait leaks in from the row before.
        TWatchFacts facts;
        bool running = false;
        for (size_t i = 0; i < c.events.size(); ++i) {
            // The saver's own end never reaches the rule; it shows only as running being false at
            // the next event. Its entry in actions is a filler that keeps the two lists the same
            // length.
            if (!c.events[i]) {
                running = false;
                continue;
            }
            const auto step = NextWatchStep(facts, *c.events[i], running);
            EXPECT_EQ(step.Action, c.actions[i]) << c.name << ", event " << i;
            facts = step.Facts;
            // None leaves running as it was: in Idle, Back, Idle the second Idle still sees true
            // and must not start another saver.
            if (step.Action == Start) running = true;
            if (step.Action == Stop) running = false;
        }
        EXPECT_EQ(facts.Rewaiting, c.rewaitingAtTheEnd) << c.name;
    }
}

}  // namespace
