/*
 * Checks two pure rules on plain values: whether surfaces have gone unseen, judged by how long
 * their frame requests have waited, and whether the monitors are off, judged by the DPMS state.
 * The time is passed in, so no test has to wait.
 */
#include "platform/linux/core/unseen_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using platform::FramesUnseen;
using platform::FramesUnseenInMs;
using platform::TDpmsState;

TEST(UnseenRules, SurfacesAreUnseenOnlyWhenEveryOneHasWaitedLongForItsFrame) {
    const struct {
        const char* name;
        std::vector<std::optional<uint64_t>> askedAt;
        bool unseen;
        int inMs;
    } cases[] = {
        {"no surface", {}, false, -1},
        {"one waiting long", {1000}, true, 0},
        {"one waiting not long enough", {1200}, false, 200},
        {"one asked for no frame", {std::nullopt}, false, -1},
        {"all waiting long", {900, 1000}, true, 0},
        {"one of two shown lately", {900, 1400}, false, 400},
        {"one of two waits for none", {900, std::nullopt}, false, -1},
    };
    // With the time at 1500, a request made at 1000 has waited 500 ms and counts as unseen, while
    // one made at 1200 has 200 ms to go. The latest request decides: 900 and 1400 give 400. The
    // answer is -1 where waiting alone cannot bring it about, with no surface or one that asked
    // for no frame.
    for (const auto& c : cases) {
        EXPECT_EQ(FramesUnseen(c.askedAt, 1500), c.unseen) << c.name;
        EXPECT_EQ(FramesUnseenInMs(c.askedAt, 1500), c.inMs) << c.name;
    }
}

TEST(UnseenRules, MonitorsAreOffInAnyPowerSavingStateOfAnEnabledDpms) {
    const struct {
        TDpmsState dpms;
        bool off;
    } cases[] = {
        {{false, false, 0}, false}, {{true, false, 3}, false}, {{true, true, 0}, false},
        {{true, true, 1}, true},    {{true, true, 2}, true},   {{true, true, 3}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::MonitorsOff(c.dpms), c.off)
            << c.dpms.Present << c.dpms.Enabled << " level " << c.dpms.PowerLevel;
}

}  // namespace
