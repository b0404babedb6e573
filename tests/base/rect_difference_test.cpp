/*
 * Checks cutting a rectangular hole out of a list of rectangles. The pieces are compared one by
 * one and in order, and their areas are summed to show that nothing was lost or counted twice.
 */
#include "base/rect_difference.h"

#include <gtest/gtest.h>

namespace {

// The product is taken in 64 bits. An empty rectangle counts as 0, which the sums need when hole
// and whole don't meet.
int64_t AreaOf(const TRect& r) { return IsEmptyRect(r) ? 0 : int64_t{r.Right - r.Left} * (r.Bottom - r.Top); }

int64_t AreaOf(const std::vector<TRect>& pieces) {
    int64_t area = 0;
    for (const TRect& piece : pieces) area += AreaOf(piece);
    return area;
}

// The pieces come in a fixed order: the full-width band above the hole, left of it, right of it,
// then the band below. For the hole in the middle that is 30 + 6 + 15 + 20 = 71, which is 80 less
// the hole's 9.
TEST(CutOut, LeavesWhatTheHoleDoesNotCover) {
    const TRect whole = Rect(0, 0, 10, 8);
    const struct {
        const char* hole_at;
        TRect hole;
        std::vector<TRect> left;
    } cases[] = {
        {"outside", Rect(20, 20, 30, 30), {whole}},
        {"touching the right edge", Rect(10, 0, 12, 8), {whole}},
        {"over everything", Rect(-1, -1, 11, 9), {}},
        {"exactly over it", whole, {}},
        {"empty", Rect(4, 4, 4, 6), {whole}},
        {"in the middle", Rect(2, 3, 5, 6),
         {Rect(0, 0, 10, 3), Rect(0, 3, 2, 6), Rect(5, 3, 10, 6), Rect(0, 6, 10, 8)}},
        {"across the top", Rect(-5, -5, 15, 2), {Rect(0, 2, 10, 8)}},
        {"a corner", Rect(7, 5, 12, 12), {Rect(0, 0, 10, 5), Rect(0, 5, 7, 8)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hole_at);
        const std::vector<TRect> left = CutOut({whole}, c.hole);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(AreaOf(left), AreaOf(whole) - AreaOf(IntersectRects(whole, c.hole)));
    }
}

TEST(CutOut, TwoHolesInTurnNeverCoverAPixelTwice) {
    const TRect whole = Rect(0, 0, 40, 30);
    const TRect first = Rect(5, 5, 20, 20), second = Rect(15, 10, 35, 25);  // overlapping each other
    const std::vector<TRect> left = CutOut(CutOut({whole}, first), second);
    // The overlap is taken off twice, so it is added back: 1200 - 225 - 300 + 50 = 725.
    EXPECT_EQ(AreaOf(left), AreaOf(whole) - AreaOf(first) - AreaOf(second) + AreaOf(IntersectRects(first, second)));
    for (size_t i = 0; i < left.size(); ++i) {
        EXPECT_TRUE(IsEmptyRect(IntersectRects(left[i], first)));
        EXPECT_TRUE(IsEmptyRect(IntersectRects(left[i], second)));
        // The area alone could match if an overlap made up for a gap, so the pairs are checked
        // too.
        for (size_t j = i + 1; j < left.size(); ++j) EXPECT_TRUE(IsEmptyRect(IntersectRects(left[i], left[j])));
    }
}

}  // namespace
