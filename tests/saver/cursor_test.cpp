// HideCursor and RestoreCursor over the platform's cursor display count,
// whatever count they find.

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless.h"
#include "saver/main.h"

namespace {

// HideCursor raises the count once and then lowers it until it is negative: 2 goes 3, 2, 1, 0, -1,
// while -3 stops at -2 after the raise alone. RestoreCursor raises at least once and goes on until
// the count is no longer negative, so -2 goes -1, 0.
TEST(SaverCursor, HidesFromAnyCountAndShowsAgainAtZeroOrOneHigher) {
    const struct {
        int start;
        std::vector<int> hiding;
        std::vector<int> restoring;
    } cases[] = {
        {0, {1, 0, -1}, {0}},
        {-1, {0, -1}, {0}},  // activated again while hidden
        {-3, {-2}, {-1, 0}},
        {2, {3, 2, 1, 0, -1}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        headless::ResetMachine();
        headless::Machine& machine = headless::TheMachine();
        machine.cursorCount = c.start;
        HideCursor();
        EXPECT_EQ(machine.cursorCounts, c.hiding);
        // Keeps the counts of the hiding out of the comparison for RestoreCursor.
        machine.cursorCounts.clear();
        RestoreCursor();
        EXPECT_EQ(machine.cursorCounts, c.restoring);
    }
    headless::TheMachine().cursorCount = 1;
    headless::TheMachine().cursorCounts.clear();
    RestoreCursor();
    EXPECT_EQ(headless::TheMachine().cursorCounts, std::vector<int>{2}) << "a shown cursor gets one higher";
}

}  // namespace
