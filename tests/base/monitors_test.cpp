/*
 * Checks how a list of monitor rectangles becomes the list to use: the primary first, the others
 * in their listed order, with empty and repeated rectangles left out. The primary is the one named
 * by index if that is usable, else the one at 0,0, else the first listed.
 */
#include "base/monitors.h"

#include <gtest/gtest.h>


namespace {

// Keeps the order, which the comparison depends on.
std::vector<TRect> BoundsOf(const std::vector<TMonitor>& monitors) {
    std::vector<TRect> bounds;
    for (const TMonitor& monitor : monitors) bounds.push_back(monitor.Bounds);
    return bounds;
}

TEST(ArrangeMonitors, PrimaryFirstMirrorsOnce) {
    // Bounds takes a width and height, not a right and bottom edge: the right monitor spans 1024
    // to 1824, where the third one of a later case begins.
    const TRect left = Bounds(0, 0, 1024, 768), right = Bounds(1024, 0, 800, 600);
    const TRect leftOfPrimary = Bounds(-800, 0, 800, 600);
    const struct {
        const char* layout;
        std::vector<TRect> listed;
        std::optional<size_t> primary;
        std::vector<TRect> arranged;
    } cases[] = {
        {"none", {}, std::nullopt, {}},
        {"one", {left}, 0, {left}},
        {"side by side", {left, right}, 0, {left, right}},
        {"primary named second", {right, left}, 1, {left, right}},
        {"primary at 0,0 when none is named", {right, left}, std::nullopt, {left, right}},
        {"first listed when none is named or at 0,0", {right, leftOfPrimary}, std::nullopt, {right, leftOfPrimary}},
        {"primary not at 0,0 is kept", {leftOfPrimary, left}, 0, {leftOfPrimary, left}},
        {"three", {left, right, Bounds(1824, 0, 1280, 1024)}, 0, {left, right, Bounds(1824, 0, 1280, 1024)}},
        {"mirrored pair", {left, left}, 1, {left}},
        {"mirror of the secondary", {left, right, right}, 0, {left, right}},
        {"empty ones skipped", {Rect(0, 0, 0, 0), right}, 0, {right}},
        {"out-of-range primary", {right, left}, 7, {left, right}},
    };
    for (const auto& c : cases) EXPECT_EQ(BoundsOf(ArrangeMonitors(c.listed, c.primary)), c.arranged) << c.layout;
}

}  // namespace
