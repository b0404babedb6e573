/*
 * Runs MulDiv over a table of operands and expected results: a * b / c rounded to the nearest
 * integer, with -1 when c is 0 or the result does not fit in 32 bits.
 */
#include "framework/muldiv.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The value -1 is also a genuine result, as in -1 * 1 / 2 = -0.5 rounded away from zero, so a
// caller cannot tell failure from success by it alone. Just below a half the result drops: 127 /
// 256 gives 0, 128 / 256 gives 1.
TEST(MulDiv, RoundsHalvesAwayFromZeroThroughSixtyFourBits) {
    const struct {
        int32_t a, b, c, expected;
    } cases[] = {
        {10, 3, 4, 8},          // 7.5
        {-10, 3, 4, -8},
        {10, -3, 4, -8},
        {10, 3, -4, -8},
        {-10, -3, 4, 8},
        {-10, -3, -4, -8},
        {1, 1, 2, 1},           // 0.5
        {-1, 1, 2, -1},
        {7, 1, 3, 2},           // 2.33
        {8, 1, 3, 3},           // 2.67
        {-8, 1, 3, -3},
        {-7, 1, 3, -2},
        {1, 1, 256, 0},
        {128, 1, 256, 1},
        {127, 1, 256, 0},
        {0, 5, 7, 0},
        {255, 768, 256, 765},
        {128, -255, 255, -128},
        {100000, 100000, 100000, 100000},  // the product needs more than 32 bits
        {kMax, kMax, kMax, kMax},
        {kMin, kMin, kMin, kMin},
        {kMin, 1, 1, kMin},
        {5, 5, kMin, 0},
        {5, 0, 0, -1},          // c = 0
        {0, 0, 0, -1},
        {kMax, 2, 1, -1},       // too large for 32 bits
        {kMin, -1, 1, -1},
        {kMin, 2, 1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << "MulDiv(" << c.a << ", " << c.b << ", " << c.c << ")";
}

}  // namespace
