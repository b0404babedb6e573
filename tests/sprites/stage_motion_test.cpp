/*
 * Checks, pixel by pixel, what the stage puts on the screen when sprites move. The fixture gives
 * the stage a patterned picture, and rules such as Alone and AfterStep work out the expected value
 * of any pixel from the sprites' logical positions; ExpectStage compares them with the screen. A
 * step erases and redraws around the sprite's old place and shows just that rectangle, which
 * explains most of the odd-looking expectations. A repaint is a step too, so tests steer a sprite
 * after RepaintStage when the first step has to be seen by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/event_routing.h"
#include "tests/sprites/pictures.h"
#include "tests/sprites/stage_screen.h"

namespace {

constexpr int32_t kStageWidth = 64;
constexpr int32_t kStageHeight = 40;
constexpr uint32_t kBackgroundSeed = 1;
// Has the top bit of its channels set, so it can never be mistaken for a background pixel, which
// has none of them.
constexpr uint32_t kSentinel = 0x00ABCDEF;
// The background never has the top bit of a channel set and every image pixel
// has that of red, so a pixel with a sprite on it always differs from the bare one.
constexpr uint32_t kBackgroundBits = 0x7F7F7F;
constexpr uint32_t kImageBit = 0x800000;

struct Step {
    int32_t dx;
    int32_t dy;
};

class StageMotionTest : public StageScreenTest {
protected:
    void SetUp() override {
        StageScreenTest::SetUp();
        Open(kStageWidth, kStageHeight);
        TBitmap picture;
        FillPattern(picture, kStageWidth, kStageHeight, kBackgroundSeed, kBackgroundBits);
        stage->SetImage(&picture);
        FillPattern(mask, 6, 4, 2);
        FillPattern(image, 6, 4, 3, 0xFFFFFF, kImageBit);
        FillPattern(otherMask, 5, 5, 4);
        FillPattern(otherImage, 5, 5, 5, 0xFFFFFF, kImageBit);
    }

    static uint32_t Background(int32_t x, int32_t y) { return PatternPixel(x, y, kBackgroundSeed) & kBackgroundBits; }

    static bool Covers(const TSprite& s, int32_t x, int32_t y) {
        return x >= s.X() && y >= s.Y() && x < s.X() + s.Width() && y < s.Y() + s.Height();
    }

    // The sprite stamped on the bare background: mask with AND, then image with OR.
    static uint32_t Composed(TSprite& s, int32_t x, int32_t y) {
        // Call it only where Covers is true; elsewhere sx and sy lie outside the pictures.
        const int32_t sx = x - s.X(), sy = y - s.Y();
        return (Background(x, y) & s.AndImage()->ScanLine(sy)[sx]) | s.OrImage()->ScanLine(sy)[sx];
    }

    // The stage showing this sprite whole on the background, and nothing else.
    static std::function<uint32_t(int32_t, int32_t)> Alone(TSprite& s) {
        // Holds the sprite by reference and reads its position at the time of the check, so the
        // sprite must outlive the rule.
        return [&s](int32_t x, int32_t y) { return Covers(s, x, y) ? Composed(s, x, y) : Background(x, y); };
    }

    // A sprite that takes the given steps, one per move, then stays.
    static void Steer(TSprite& sprite, std::vector<Step> steps) {
        // The handler owns its copy of the steps and a counter, which is why the lambda is
        // mutable. Each call uses up one step, whether MoveSprites or a repaint caused it; past
        // the end it leaves the bounds alone and the sprite stands still.
        sprite.OnMove = [steps, next = size_t{0}](TObject*, TRect& bounds) mutable {
            if (next == steps.size()) return;
            bounds.Left += steps[next].dx;
            bounds.Top += steps[next++].dy;
        };
    }

    // Checks every pixel of the stage against the rule's value; reports the first
    // wrong one and how many there are.
    void ExpectStage(const std::function<uint32_t(int32_t, int32_t)>& expected, const std::string& when) {
        int wrong = 0;
        for (int32_t y = 0; y < kStageHeight; ++y)
            for (int32_t x = 0; x < kStageWidth; ++x)
                if (Screen(x, y) != expected(x, y) && wrong++ == 0)
                    ADD_FAILURE() << when << ": first wrong pixel at " << x << "," << y << ": " << std::hex
                                  << Screen(x, y) << " instead of " << expected(x, y);
        EXPECT_EQ(wrong, 0) << when;
    }

    // What a step of the one sprite from (ox, oy) shows: inside the refresh
    // rectangle the sprite where it now stands and the background around it;
    // outside, whatever was there before.
    std::function<uint32_t(int32_t, int32_t)> AfterStep(TSprite& s, int32_t ox, int32_t oy,
                                                        std::function<uint32_t(int32_t, int32_t)> before) {
        // The old corner is copied but the sprite is read when the rule runs, so check it after
        // the step. A 6 x 4 sprite going from (20, 12) to (21, 11) refreshes columns 18 to 25 and
        // rows 10 to 15; its own column 26 lies outside and keeps the value of before.
        return [&s, ox, oy, before](int32_t x, int32_t y) {
            const bool refreshed = x >= ox - 2 && x < ox + s.Width() && y >= oy - 2 && y < oy + s.Height();
            if (!refreshed) return before(x, y);
            return Covers(s, x, y) ? Composed(s, x, y) : Background(x, y);
        };
    }

    TBitmap mask, image, otherMask, otherImage;
};

struct RefreshCase {
    int32_t x;
    int32_t y;
    Step step;
};

TEST_F(StageMotionTest, StepPutsOnlyTheOldPlaceWithItsLeftAndTopMarginOnTheScreen) {
    // Besides small steps there are a stand-still, a jump of 40 whose new place is wholly outside
    // the refresh, and two starts near the edges where the refresh is clipped: from x = 1 it would
    // begin at -1, and from (60, 37) it would end at (66, 41) on a 64 x 40 stage.
    const RefreshCase cases[] = {
        {20, 12, {1, -1}}, {20, 12, {0, 0}},  {20, 12, {-2, -2}}, {20, 12, {3, 2}},
        {20, 12, {-5, 1}}, {20, 12, {40, 0}}, {1, 0, {-4, -1}},   {60, 37, {1, 1}},
    };
    for (const RefreshCase& c : cases) {
        TSprite* sprite = AddSprite(mask, image, c.x, c.y);
        RepaintStage();
        // Set after the repaint, which would otherwise use up the single step.
        Steer(*sprite, {c.step});
        ScribbleScreen(kSentinel);
        Window().presented.clear();
        stage->MoveSprites();
        form->PresentDrawn();

        const std::string what = "from " + std::to_string(c.x) + "," + std::to_string(c.y) + " by " +
                                 std::to_string(c.step.dx) + "," + std::to_string(c.step.dy);
        ASSERT_EQ(sprite->X(), c.x + c.step.dx);
        ExpectStage(AfterStep(*sprite, c.x, c.y, [](int32_t, int32_t) { return kSentinel; }), what);
        // The same rectangle in window coordinates: clipped to the stage first, then shifted by
        // the stage's place in the window. From (20, 12) it is (18, 10) to (26, 16) before the
        // shift.
        const TRect refresh{std::max(c.x - 2, 0) + kLeft, std::max(c.y - 2, 0) + kTop,
                            std::min(c.x + 6, kStageWidth) + kLeft, std::min(c.y + 4, kStageHeight) + kTop};
        ASSERT_EQ(Window().presented.size(), 1u) << what;
        EXPECT_EQ(Window().presented[0], refresh) << what;
        for (int32_t y = -kTop; y < kStageHeight + kMargin; ++y)
            for (int32_t x = -kLeft; x < kStageWidth + kMargin; ++x) {
                if (x >= 0 && y >= 0 && x < kStageWidth && y < kStageHeight) continue;
                ASSERT_EQ(Screen(x, y), kSentinel) << what << ": drawn outside the stage at " << x << "," << y;
            }
        delete sprite;
    }
}

struct Flight {
    const char* what;
    int32_t x;
    int32_t y;
    std::function<Step(int)> step;
};

TEST_F(StageMotionTest, FlyingLeavesNoTrail) {
    // Steps of three go beyond the margin of two, so they show that the trail is avoided by
    // erasing the whole old place and not by the margin.
    const Flight flights[] = {
        {"right, up every fourth step", 2, 30, [](int i) { return Step{1, i % 4 == 0 ? -1 : 0}; }},
        {"left and down", 50, 2, [](int) { return Step{-1, 1}; }},
        {"right and down", 2, 2, [](int) { return Step{1, 1}; }},
        {"left and up", 50, 35, [](int) { return Step{-1, -1}; }},
        {"in jumps of three", 3, 3, [](int) { return Step{3, 3}; }},
    };
    for (const Flight& f : flights) {
        TSprite* sprite = AddSprite(mask, image, f.x, f.y);
        RepaintStage();
        ExpectStage(Alone(*sprite), std::string(f.what) + ", first repaint");
        std::vector<Step> steps;
        for (int i = 0; i < 12; ++i) steps.push_back(f.step(i));
        Steer(*sprite, steps);
        for (int i = 0; i < 12; ++i) {
            const int32_t ox = sprite->X(), oy = sprite->Y();
            stage->MoveSprites();
            // Background as the earlier state is the strict part: outside this refresh nothing of
            // the sprite may be left. That holds because what the previous step showed lies within
            // the place now erased.
            ExpectStage(AfterStep(*sprite, ox, oy, Background), std::string(f.what) + ", step " + std::to_string(i));
        }
        delete sprite;
        RepaintStage();
    }
}

// The refresh ends at the old right edge, one column short of the new one. Going from 2 to 3, the
// 6 wide sprite covers columns 3 to 8 while the refresh stops after 7, so column 8 stays bare
// until a later step.
TEST_F(StageMotionTest, SpriteFlyingRightNeverShowsItsLastColumn) {
    TSprite* sprite = AddSprite(mask, image, 2, 20);
    RepaintStage();
    Steer(*sprite, std::vector<Step>(40, Step{1, 0}));
    for (int i = 0; i < 40; ++i) {
        stage->MoveSprites();
        const int32_t last = sprite->X() + sprite->Width() - 1;
        if (last >= kStageWidth) break;
        for (int32_t y = 20; y < 24; ++y) {
            EXPECT_EQ(Screen(last, y), Background(last, y)) << "step " << i << ", row " << y;
            EXPECT_EQ(Screen(last - 1, y), Composed(*sprite, last - 1, y)) << "step " << i << ", row " << y;
        }
    }
}

TEST_F(StageMotionTest, WrappingToTheLeftLeavesNoTrailAndShowsNothingThatStep) {
    TSprite* sprite = AddSprite(mask, image, 55, 20);
    RepaintStage();
    // From 55 the sprite reaches 58 at step 2, jumps to -6 at step 3 and is at 4 after step 13. On
    // the jump just the old place is refreshed, so the sprite vanishes for that step.
    sprite->OnMove = [](TObject* sender, TRect& bounds) {
        auto* s = static_cast<TSprite*>(sender);
        if (bounds.Left >= 58) {
            bounds.Left = -s->Width();
            bounds.Top = 7;
        } else {
            ++bounds.Left;
        }
    };
    for (int i = 0; i < 14; ++i) {
        const int32_t ox = sprite->X(), oy = sprite->Y();
        stage->MoveSprites();
        ExpectStage(AfterStep(*sprite, ox, oy, Background), "step " + std::to_string(i));
        if (sprite->X() < ox) ExpectStage(Background, "the step of the jump");
    }
    EXPECT_EQ(sprite->X(), 4);
}

// Sprites step in the order they were added, and erasing copies the bare background, not the
// sprites beneath. The second sprite's refresh starts at (11, 10), its margin included, and so
// wipes that part of the first, which covers columns 10 to 15 and rows 10 to 13.
TEST_F(StageMotionTest, LaterSpriteCutsAHoleInAnEarlierOneUntilItsNextStep) {
    TSprite* first = AddSprite(mask, image, 10, 10);
    TSprite* second = AddSprite(otherMask, otherImage, 13, 12);
    RepaintStage();
    const auto inRefresh = [](const TSprite& s, int32_t x, int32_t y) {
        return x >= s.X() - 2 && y >= s.Y() - 2 && x < s.X() + s.Width() && y < s.Y() + s.Height();
    };
    const auto withHole = [&](int32_t x, int32_t y) {
        if (Covers(*second, x, y)) return Composed(*second, x, y);
        if (inRefresh(*second, x, y)) return Background(x, y);
        if (Covers(*first, x, y)) return Composed(*first, x, y);
        return Background(x, y);
    };
    ExpectStage(withHole, "after the repaint's step");
    EXPECT_NE(Screen(11, 10), Composed(*first, 11, 10)) << "the hole is there to see";

    int checked = 0;
    // Looks between the two steps, when the first sprite has just been drawn: it is whole again,
    // and the second has lost what lay inside the first one's refresh.
    stage->AfterSprtMove = [&](TObject* sender) {
        if (sender != first) return;
        ++checked;
        ExpectStage(
            [&](int32_t x, int32_t y) {
                if (Covers(*first, x, y)) return Composed(*first, x, y);
                if (inRefresh(*first, x, y)) return Background(x, y);
                return withHole(x, y);
            },
            "the earlier sprite's own step");
    };
    stage->MoveSprites();
    // Without this count the test would pass even if the handler never ran for the first sprite.
    EXPECT_EQ(checked, 1);
    ExpectStage(withHole, "after the later sprite's step");
}

TEST_F(StageMotionTest, DisabledSpriteStaysOnScreenUntilTheNextRebuild) {
    TSprite* sprite = AddSprite(mask, image, 20, 12);
    TSprite* other = AddSprite(otherMask, otherImage, 40, 30);
    RepaintStage();
    Steer(*sprite, std::vector<Step>(10, Step{1, 0}));
    stage->MoveSprites();
    stage->MoveSprites();
    const std::vector<uint32_t> shown = Window().pixels;
    sprite->SetEnabled(false);
    TakeInvalidArea();

    std::vector<std::string> events;
    // Replaces the steering, whose unused steps would otherwise move the sprite without leaving an
    // entry in events.
    sprite->OnMove = [&](TObject*, TRect&) { events.push_back("disabled sprite moved"); };
    stage->BeforeSprtMove = [&](TObject* s) { events.push_back(s == other ? "before other" : "before disabled"); };
    stage->AfterSprtMove = [&](TObject* s) { events.push_back(s == other ? "after other" : "after disabled"); };
    for (int i = 0; i < 3; ++i) stage->MoveSprites();
    EXPECT_EQ(events, (std::vector<std::string>{"before other", "after other", "before other", "after other",
                                                "before other", "after other"}));
    EXPECT_EQ(sprite->X(), 22);
    EXPECT_EQ(Window().pixels, shown) << "the disabled sprite's picture stays, and the still one is redrawn the same";

    // A new colour makes the stage rebuild its pictures. The disabled sprite is gone afterwards,
    // and the other is drawn again because the repaint steps it. No red shows, as the picture
    // covers the stage.
    stage->SetColor(clRed);
    ProcessEvents();
    ExpectStage(Alone(*other), "after a rebuild and repaint");
}

TEST_F(StageMotionTest, EveryRepaintIsOneStep) {
    TSprite* sprite = AddSprite(mask, image, 20, 12);
    TSprite* disabled = AddSprite(otherMask, otherImage, 40, 30);
    disabled->SetEnabled(false);
    // Lets the paints caused by the setup run before the handlers are attached, so that events
    // holds just the three repaints.
    ProcessEvents();
    std::vector<std::string> events;
    stage->BeforeSprtMove = [&](TObject* s) { events.push_back(s == sprite ? "before" : "before disabled"); };
    sprite->OnMove = [&](TObject*, TRect& bounds) {
        events.push_back("move");
        ++bounds.Left;
    };
    disabled->OnMove = [&](TObject*, TRect&) { events.push_back("disabled moved"); };
    stage->AfterSprtMove = [&](TObject* s) { events.push_back(s == sprite ? "after" : "after disabled"); };
    for (int i = 0; i < 3; ++i) RepaintStage();
    EXPECT_EQ(events, (std::vector<std::string>{"before", "move", "after", "before", "move", "after", "before",
                                                "move", "after"}));
    EXPECT_EQ(sprite->X(), 23);
    ExpectStage([&](int32_t x, int32_t y) {
        return Covers(*sprite, x, y) && x < sprite->X() + sprite->Width() - 1 ? Composed(*sprite, x, y)
                                                                               : Background(x, y);
    },
                "after the third repaint");
}

TEST_F(StageMotionTest, RepaintOfAnotherAreaMovesTheSpriteButShowsOnlyThatArea) {
    TSprite* sprite = AddSprite(mask, image, 20, 12);
    RepaintStage();
    Steer(*sprite, {{1, 0}});
    ScribbleScreen(kSentinel);
    // The area is in window coordinates, hence kLeft and kTop. It covers stage columns 0 to 9 and
    // rows 0 to 4, clear of the sprite's refresh, which begins at (18, 10); the sprite moves
    // although nothing of it is shown.
    platform::Event paint;
    paint.Kind = platform::EventKind::Paint;
    paint.Window = form->Handle();
    paint.Area = {kLeft, kTop, kLeft + 10, kTop + 5};
    RouteEvent(application, paint);
    EXPECT_EQ(sprite->X(), 21);
    ExpectStage([](int32_t x, int32_t y) { return x < 10 && y < 5 ? Background(x, y) : kSentinel; },
                "a repaint of the top left corner");
}

TEST_F(StageMotionTest, DesignModeRepaintMovesNothingAndSpritesDrawThemselves) {
    TBitmap frameMask, frameImage;
    FillPattern(frameMask, 16, 10, 6);
    FillPattern(frameImage, 16, 10, 7);
    TSprite* sprite = AddSprite(frameMask, frameImage, 20, 12);
    int moves = 0;
    sprite->OnMove = [&](TObject*, TRect& bounds) {
        ++moves;
        ++bounds.Left;
    };
    stage->SetDesigning(true);
    sprite->SetDesigning(true);
    RepaintStage();
    EXPECT_EQ(moves, 0);

    // The dashed frame lies under the mask and the image: black where its dash
    // is on, the background in its gaps.
    int dashes = 0, gaps = 0, wrong = 0;
    for (int32_t y = 0; y < kStageHeight; ++y)
        for (int32_t x = 0; x < kStageWidth; ++x) {
            if (!Covers(*sprite, x, y)) {
                wrong += Screen(x, y) != Background(x, y);
                continue;
            }
            const int32_t sx = x - 20, sy = y - 12;
            // A dash is black, and (0 & m) | i leaves i, so a dash pixel equals the image's value;
            // a gap gives the usual blend. Where the two values are equal, dash and gap cannot be
            // told apart, and the pixel counts as neither but must still match.
            const uint32_t m = frameMask.ScanLine(sy)[sx], i = frameImage.ScanLine(sy)[sx];
            const uint32_t bare = (Background(x, y) & m) | i, dashed = i;
            const bool onFrame = sx == 0 || sy == 0 || sx == 15 || sy == 9;
            if (onFrame && bare != dashed && Screen(x, y) == dashed) ++dashes;
            else if (onFrame && bare != dashed && Screen(x, y) == bare) ++gaps;
            else wrong += Screen(x, y) != bare && !(onFrame && Screen(x, y) == dashed);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(dashes, 0);
    EXPECT_GT(gaps, 0) << "the frame is dashed";

    sprite->SetDesigning(false);
    stage->SetDesigning(false);
    RepaintStage();
    EXPECT_EQ(moves, 1) << "at run time the sprite paints nothing and the stage moves it";
}

// The bare sprite keeps the default 60 x 60, so its refresh wipes the other sprite at each step;
// that one was added later and its own step brings it back. Its size comes from the 6 x 4 mask,
// and beyond the 2 x 2 image the mask works alone.
TEST_F(StageMotionTest, SpriteWithoutPicturesErasesAndStampsNothing) {
    auto* bare = new TSprite(form);
    bare->SetParent(stage);
    TBitmap small;
    FillPattern(small, 2, 2, 8, 0xFFFFFF, kImageBit);
    TSprite* partial = AddSprite(mask, small, 40, 20);
    ASSERT_EQ(partial->Width(), 6);
    // The repaint takes the first step and MoveSprites the second, so X goes 0, 5, 2.
    Steer(*bare, {{5, 5}, {-3, 4}});
    RepaintStage();
    stage->MoveSprites();
    EXPECT_EQ(bare->X(), 2);
    ExpectStage(
        [&](int32_t x, int32_t y) {
            if (!Covers(*partial, x, y)) return Background(x, y);
            const int32_t sx = x - 40, sy = y - 20;
            const uint32_t stamped = Background(x, y) & mask.ScanLine(sy)[sx];
            return sx < 2 && sy < 2 ? stamped | small.ScanLine(sy)[sx] : stamped;
        },
        "an image smaller than the mask adds only what it has");
}

// The three pictures of the stage kept whole, each step drawn into them as the
// stage's algorithm says: erase, mask, image, flush.
class PlainStage {
public:
    explicit PlainStage(const std::function<uint32_t(int32_t, int32_t)>& background) {
        for (int32_t y = 0; y < kStageHeight; ++y)
            for (int32_t x = 0; x < kStageWidth; ++x) background_.push_back(background(x, y));
        work_ = screen_ = background_;
    }

    // Call it after the sprite has moved, with the position it had before. Erase and flush use the
    // same rectangle, from two pixels left of and above the old corner to the old right and bottom
    // edges, but with the current size. Both pictures must be at least as large as the sprite.
    void Step(TSprite& sprite, int32_t ox, int32_t oy) {
        const int32_t w = sprite.Width(), h = sprite.Height();
        Copy(work_, background_, ox - 2, oy - 2, w + 2, h + 2);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                if (uint32_t* pixel = At(work_, sprite.X() + x, sprite.Y() + y)) {
                    *pixel &= sprite.AndImage()->ScanLine(y)[x];
                    *pixel |= sprite.OrImage()->ScanLine(y)[x];
                }
        Copy(screen_, work_, ox - 2, oy - 2, w + 2, h + 2);
    }

    uint32_t Shown(int32_t x, int32_t y) const { return screen_[static_cast<size_t>(y * kStageWidth + x)]; }

private:
    static uint32_t* At(std::vector<uint32_t>& picture, int32_t x, int32_t y) {
        if (x < 0 || y < 0 || x >= kStageWidth || y >= kStageHeight) return nullptr;
        return &picture[static_cast<size_t>(y * kStageWidth + x)];
    }

    // Checking the target is enough, since the pictures all have the stage's size.
    static void Copy(std::vector<uint32_t>& to, std::vector<uint32_t>& from, int32_t left, int32_t top, int32_t w,
                     int32_t h) {
        for (int32_t y = top; y < top + h; ++y)
            for (int32_t x = left; x < left + w; ++x)
                if (uint32_t* pixel = At(to, x, y)) *pixel = *At(from, x, y);
    }

    std::vector<uint32_t> background_, work_, screen_;
};

// The stage keeps only the rows of its work buffer that the sprites use; what
// it shows is all the same what the whole pictures would: sprites that jump,
// overlap, stop, are disabled and come back, and one that shrinks. The step
// that shrinks a sprite refreshes only its new, smaller rectangle: the rest
// of its old picture stays on the screen.
TEST_F(StageMotionTest, StepsShowWhatWholePicturesWould) {
    TSprite* jumper = AddSprite(mask, image, 10, 6);
    TSprite* crawler = AddSprite(otherMask, otherImage, 14, 12);
    // The first repaint takes one of the 20 steps. Six of the 30 passes find the jumper disabled,
    // so the other 24 use up the remaining 19 and it stands still for the last five.
    Steer(*jumper, {{3, 3}, {-4, 2}, {1, -5}, {0, 0}, {2, 1}, {3, 3}, {-4, 2}, {1, -5}, {0, 0}, {2, 1}, {5, 6},
                    {-6, 4}, {0, 9}, {-2, -12}, {7, 1}, {3, 3}, {1, 1}, {-3, 5}, {0, -2}, {4, 4}});
    // Twelve steps up lead from row 12 to row 0, where the refresh is clipped at the top; resize
    // then appends 28 steps down without touching the first twelve.
    std::vector<Step> crawl(12, Step{1, -1});  // up through the jumper, then down in sight
    crawl.resize(40, Step{1, 1});
    Steer(*crawler, crawl);
    TBitmap smallMask, smallImage;
    FillPattern(smallMask, 3, 2, 9);
    FillPattern(smallImage, 3, 2, 10, 0xFFFFFF, kImageBit);
    PlainStage plain(Background);
    int32_t ox = 0, oy = 0;
    // The old position can be read just here, before the move; AfterSprtMove already sees the new
    // one. Both handlers are set before the first repaint so that the model takes that step too.
    stage->BeforeSprtMove = [&](TObject* sender) {
        ox = static_cast<TSprite*>(sender)->X();
        oy = static_cast<TSprite*>(sender)->Y();
    };
    stage->AfterSprtMove = [&](TObject* sender) { plain.Step(*static_cast<TSprite*>(sender), ox, oy); };
    RepaintStage();
    for (int i = 0; i < 30; ++i) {
        if (i == 8) jumper->SetEnabled(false);
        if (i == 14) jumper->SetEnabled(true);
        const TRect old{crawler->X(), crawler->Y(), crawler->X() + 5, crawler->Y() + 5};
        std::vector<uint32_t> oldPicture;
        for (int32_t y = old.Top; y < old.Bottom; ++y)
            for (int32_t x = old.Left; x < old.Right; ++x) oldPicture.push_back(Screen(x, y));
        if (i == 20) {
            crawler->SetAndImage(&smallMask);
            crawler->SetOrImage(&smallImage);
            ASSERT_EQ(crawler->Width(), 3);
            ASSERT_EQ(crawler->Height(), 2);
        }
        stage->MoveSprites();
        ExpectStage([&](int32_t x, int32_t y) { return plain.Shown(x, y); }, "step " + std::to_string(i));
        if (i != 20) continue;
        // The refresh has the old corner but the new 3 x 2 size. The crawler stood at (35, 9), so
        // it covers {33, 7, 38, 11}, and the sprite now stands in {36, 10, 39, 12}. A pixel such
        // as (39, 13) of the old 5 x 5 picture lies in neither and must be unchanged.
        const TRect refreshed{old.Left - 2, old.Top - 2, old.Left + 3, old.Top + 2};
        const TRect now{crawler->X(), crawler->Y(), crawler->X() + 3, crawler->Y() + 2};
        const auto inside = [](const TRect& r, int32_t x, int32_t y) {
            return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
        };
        int leftBehind = 0;
        for (int32_t y = old.Top; y < old.Bottom; ++y)
            for (int32_t x = old.Left; x < old.Right; ++x) {
                if (inside(refreshed, x, y) || inside(now, x, y)) continue;
                const uint32_t before = oldPicture[static_cast<size_t>((y - old.Top) * 5 + x - old.Left)];
                EXPECT_EQ(Screen(x, y), before) << "at " << x << "," << y;
                // Counts leftovers that really differ from the bare stage, so the check after the
                // loop fails if there was no old picture to see.
                leftBehind += before != Background(x, y);
            }
        EXPECT_GT(leftBehind, 0) << "the shrunk sprite's old picture outside its refresh is still shown";
    }
}

}  // namespace
