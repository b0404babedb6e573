/*
 * Checks how command lines are recognised and read for the watch mode. IsWatchCommandLine only
 * decides whether a line belongs to this mode; ParseWatchCommandLine then reads the idle time,
 * under the limits that ParseIdleTime is tested for, or throws EWatchUsage with a message. So a
 * line can be taken by the first and still be refused by the second, as --watch --root is.
 */
#include "settings/watch_command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/display_command_line.h"
#include "tests/settings/command_line_text.h"

namespace {

// The classic switches and the display mode keep every line they had, the
// single-dash words included.
TEST(WatchCommandLine, TakenOnlyForTheWatchFlagsFirstAndWatchAmongTheArguments) {
    // The first argument must itself be --watch or --after: --watch --root is taken, --root
    // --watch is not.
    const struct {
        Arguments arguments;
        bool watch;
    } cases[] = {
        {{"--watch"}, true},
        {{"--watch", "--after", "5s"}, true},
        {{"--after", "5s", "--watch"}, true},
        {{"--watch", "--bogus"}, true},
        {{"--watch", "--root"}, true},
        {{}, false},
        {{"-watch"}, false},
        {{"-w"}, false},
        {{"/watch"}, false},
        {{"/s", "--watch"}, false},
        {{"--after", "5s"}, false},
        {{"--root", "--watch"}, false},
        {{"--Watch"}, false},
        {{"--watch=1"}, false},
        {{"---watch"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        EXPECT_EQ(IsWatchCommandLine(c.arguments), c.watch);
        // A line must not be claimed by both modes, whichever check runs first.
        if (c.watch) {
            EXPECT_FALSE(IsDisplayCommandLine(c.arguments));
        }
    }
}

// The upper limit is 49 days in either unit: 70560 minutes times 60 is 4233600 seconds, and one
// minute or one second more is refused. Zero gives nothing too. 010 is read as decimal, giving 600
// seconds. 18446744073709551616 is 2 to the power 64, which would wrap to 0 in 64-bit arithmetic,
// so overflow has to be caught as well.
TEST(WatchCommandLine, IdleTimesAreWholeMinutesOrSecondsWithAnS) {
    const struct {
        std::string text;
        std::optional<uint32_t> seconds;
    } cases[] = {
        {"10", 600},
        {"1", 60},
        {"5s", 5},
        {"1s", 1},
        {"90s", 90},
        {"010", 600},
        {"70560", 4233600},
        {"4233600s", 4233600},
        {"0", std::nullopt},
        {"0s", std::nullopt},
        {"000", std::nullopt},
        {"70561", std::nullopt},
        {"4233601s", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"18446744073709551616s", std::nullopt},
        {"-3", std::nullopt},
        {"+3", std::nullopt},
        {"soon", std::nullopt},
        {"", std::nullopt},
        {"s", std::nullopt},
        {"5ss", std::nullopt},
        {"5S", std::nullopt},
        {"5m", std::nullopt},
        {"1.5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        EXPECT_EQ(ParseIdleTime(c.text), c.seconds);
    }
}

// A repeated --after replaces the earlier one, so 1 followed by 30s gives 30 seconds and not 60.
TEST(WatchCommandLine, ReadsTheIdleTimeTenMinutesWhenNoneIsGiven) {
    const struct {
        Arguments arguments;
        uint32_t seconds;
    } cases[] = {
        {{"--watch"}, 600},
        {{"--watch", "--watch"}, 600},
        {{"--watch", "--after", "5s"}, 5},
        {{"--after", "2", "--watch"}, 120},
        {{"--watch", "--after", "1", "--after", "30s"}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        EXPECT_EQ(ParseWatchCommandLine(c.arguments).IdleSeconds, c.seconds);
    }
}

// --after consumes whatever argument comes next, even --watch, and reports it as a bad time.
// 50000000 minutes are 3000000000 seconds, which still fits in 32 bits, so the limit itself has to
// catch it.
TEST(WatchCommandLine, AnythingElseIsAUsageErrorThatSaysWhy) {
    const std::string rule = "--after takes minutes (10) or seconds (30s), up to 49 days";
    const struct {
        Arguments arguments;
        std::string message;
    } cases[] = {
        {{"--watch", "--after", "soon"}, rule + ", not 'soon'"},
        {{"--watch", "--after", "-3"}, rule + ", not '-3'"},
        {{"--watch", "--after", "0"}, rule + ", not '0'"},
        {{"--watch", "--after", ""}, rule + ", not ''"},
        {{"--watch", "--after", "50000000"}, rule + ", not '50000000'"},
        {{"--watch", "--after", "--watch"}, rule + ", not '--watch'"},
        {{"--watch", "--after"}, rule + ", and was given none"},
        {{"--after", "5s", "--watch", "--after"}, rule + ", and was given none"},
        {{"--watch", "--root"}, "unknown option '--root': the watch mode takes --watch and --after TIME"},
        {{"--watch", "5s"}, "unknown option '5s': the watch mode takes --watch and --after TIME"},
        {{"--watch", "-after", "5s"}, "unknown option '-after': the watch mode takes --watch and --after TIME"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        try {
            ParseWatchCommandLine(c.arguments);
            // ADD_FAILURE records the failure and goes on, so the remaining cases still run, where
            // FAIL would leave the test.
            ADD_FAILURE() << "no usage error";
        } catch (const EWatchUsage& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

}  // namespace
