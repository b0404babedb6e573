// The flight path (Sprite1Move) of the real saver on stages of common sizes.

#include <set>

#include "framework/random.h"
#include "tests/saver/saver_run.h"

namespace {

// Hands the handler a proposed rectangle of the sprite's own size and returns what the handler
// made of it. It goes through the global SaverForm, so a SaverRun must be alive and the sprite
// should be one of its form's.
TRect Moved(TSprite& sprite, int32_t left, int32_t top) {
    TRect bounds{left, top, left + sprite.Width(), top + sprite.Height()};
    SaverForm->Sprite1Move(&sprite, bounds);
    return bounds;
}

TEST(FlightPath, WrapsOnTheStepThatPassesTheRightEdgeIntoALane) {
    const SaverRun run;
    ASSERT_EQ(run.Form().SpriteBox1->Width(), 1024);
    TSprite& sprite = *run.Form().Sprite1;

    const TRect atEdge = Moved(sprite, 1023, 300);
    EXPECT_EQ(atEdge.Left, 1024) << "a Left equal to the width does not wrap";
    EXPECT_EQ(atEdge.Top, 299);

    // A stage 768 high has its lanes at 192, 256, 384, 512 and 640; each is one less here because
    // the climb follows the wrap in the same call.
    const std::set<int32_t> lanesAfterTheClimb{191, 255, 383, 511, 639};
    for (int i = 0; i < 20; ++i) {
        const TRect wrapped = Moved(sprite, 1024, 300);
        EXPECT_EQ(wrapped.Left, -280) << "just beyond the left edge";
        EXPECT_TRUE(lanesAfterTheClimb.contains(wrapped.Top))
            << wrapped.Top << ": -280 is a multiple of 4, so the climb applies in the same call";
        EXPECT_EQ(wrapped.Right, 1024 + 280) << "the far corner stays as it came";
        EXPECT_EQ(wrapped.Bottom, 300 + 150);
    }
}

// The check for a multiple of four looks at Left after the step: -5 becomes -4 and climbs, -4
// becomes -3 and does not. Top changes by minus VY in the saver and by plus VY in the preview, so
// Sprite1 with VY 1 rises in the one and Sprite2 with VY -1 in the other.
TEST(FlightPath, ClimbsWhenTheNewLeftIsAMultipleOfFourWithTheSignOfTheMode) {
    const struct {
        TSaverMode mode;
        bool small;  // Sprite2 (VY -1) rather than Sprite1 (VY 1)
        int32_t left;
        int32_t topChange;
    } cases[] = {
        {smSaver, false, -9, -1}, {smSaver, false, -5, -1}, {smSaver, false, -4, 0},
        {smSaver, false, -3, 0},  {smSaver, false, -2, 0},  {smSaver, false, -1, -1},
        {smSaver, false, 6, 0},   {smSaver, false, 7, -1},  {smSaver, true, 7, 1},
        {smPreview, true, 7, -1}, {smPreview, false, 7, 1}, {smPreview, true, 8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mode == smSaver ? "saver" : "preview") << ", Sprite"
                                        << (c.small ? 2 : 1) << " from Left " << c.left);
        const SaverRun run(c.mode);
        const TRect moved = Moved(c.small ? *run.Form().Sprite2 : *run.Form().Sprite1, c.left, 100);
        EXPECT_EQ(moved.Left, c.left + 1);
        EXPECT_EQ(moved.Top, 100 + c.topChange);
    }
}

// Lanes are sixths of the stage height, with the first replaced by a quarter: for 480 the sixths
// are 80, 160, 240, 320 and 400, and 80 becomes 120.
TEST(FlightPath, DrawsEachOfFiveLanesWithTheHighestMovedDownToAQuarter) {
    const struct {
        TPoint screen;
        std::set<int32_t> lanes;
    } cases[] = {
        {{640, 480}, {120, 160, 240, 320, 400}},
        {{800, 600}, {150, 200, 300, 400, 500}},
        {{1024, 768}, {192, 256, 384, 512, 640}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.Y);
        const SaverRun run(smSaver, "", c.screen);
        TSprite& sprite = *run.Form().Sprite1;
        sprite.SetVY(0);  // the lane itself, without the climb
        // A fixed seed makes the 100 draws repeatable, so a run cannot miss one of the five lanes
        // by chance.
        SetRandSeed(8);
        std::set<int32_t> drawn;
        for (int i = 0; i < 100; ++i) drawn.insert(Moved(sprite, c.screen.X, 0).Top);
        EXPECT_EQ(drawn, c.lanes);
    }
}

// With VX -1 the 3000 steps end at 1024 - 3000 = -1976, far beyond the -280 where a wrapped sprite
// comes in again, and Left still just counts down.
TEST(FlightPath, ASpriteStandingOrFlyingLeftNeverWraps) {
    for (const int32_t vx : {0, -1}) {
        SCOPED_TRACE(vx);
        const SaverRun run;
        TSprite& sprite = *run.Form().Sprite1;
        sprite.SetVX(vx);
        TRect bounds{1024, 300, 1304, 450};
        for (int step = 1; step <= 3000; ++step) {
            run.Form().Sprite1Move(&sprite, bounds);
            ASSERT_EQ(bounds.Left, 1024 + step * vx) << "step " << step;
        }
    }
}

TEST(FlightPath, OnlySpritesMayAskTheWay) {
    const SaverRun run;
    TRect bounds{};
    EXPECT_THROW(run.Form().Sprite1Move(run.Form().Timer1, bounds), EInvalidCast);
}

}  // namespace
