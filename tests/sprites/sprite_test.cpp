/*
 * Checks TSprite without a stage: how its two pictures fix its size, which velocity writes are
 * accepted and bounce, how DoMove turns the handler's rectangle into a new logical position, and
 * how a sprite is stored and read back. A sprite has two positions: the control's bounds, which
 * SetBounds changes, and the logical X and Y, which loading a definition sets and DoMove advances.
 * Tests that need a logical position other than the origin therefore build their sprite with
 * ReadComponent.
 */
#include "sprites/sprites.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/definition_reader.h"
#include "framework/definition_writer.h"
#include "framework/forms.h"
#include "platform/headless/headless.h"
#include "tests/sprites/pictures.h"

namespace {

struct SizeCase {
    const char* what;
    std::function<void(TSprite&)> act;
    int32_t width;
    int32_t height;
};

// A mask with a size dictates the sprite's size, and later writes of width, height or bounds
// cannot change it. The image sets the size just while there is no mask. An empty or null mask
// brings the size to 0 x 0 but then holds nothing: in the last case SetWidth(7) gives 7 x 0.
TEST(Sprite, SizeFollowsTheMaskWhateverIsAsked) {
    TBitmap mask, image, empty;
    mask.SetSize(280, 150);
    image.SetSize(100, 40);
    const auto withMask = [&](TSprite& s) { s.SetAndImage(&mask); };
    const SizeCase cases[] = {
        {"a new sprite", [](TSprite&) {}, 60, 60},
        {"only an image", [&](TSprite& s) { s.SetOrImage(&image); }, 100, 40},
        {"a mask", withMask, 280, 150},
        {"a mask, then a width", [&](TSprite& s) { withMask(s); s.SetWidth(10); }, 280, 150},
        {"a mask, then a height", [&](TSprite& s) { withMask(s); s.SetHeight(5); }, 280, 150},
        {"a mask, then bounds", [&](TSprite& s) { withMask(s); s.SetBounds(3, 4, 1, 1); }, 280, 150},
        {"a mask, then an image of another size", [&](TSprite& s) { withMask(s); s.SetOrImage(&image); }, 280, 150},
        {"an image, then an empty mask", [&](TSprite& s) { s.SetOrImage(&image); s.SetAndImage(&empty); }, 0, 0},
        {"a mask, then none", [&](TSprite& s) { withMask(s); s.SetAndImage(nullptr); s.SetWidth(7); }, 7, 0},
    };
    for (const SizeCase& c : cases) {
        TSprite sprite(nullptr);
        c.act(sprite);
        EXPECT_EQ(sprite.Width(), c.width) << c.what;
        EXPECT_EQ(sprite.Height(), c.height) << c.what;
    }

    TSprite placed(nullptr);
    placed.SetAndImage(&mask);
    placed.SetBounds(3, 4, 1, 1);
    EXPECT_EQ(placed.BoundsRect(), (TRect{3, 4, 283, 154})) << "the position is taken as asked";

    // For a control of free size, alClient would fill the parent's 500 x 400.
    TWinControl parent(nullptr);
    parent.SetBounds(0, 0, 500, 400);
    TSprite aligned(nullptr);
    aligned.SetAndImage(&mask);
    aligned.SetParent(&parent);
    aligned.SetAlign(alClient);
    EXPECT_EQ(aligned.BoundsRect(), (TRect{0, 0, 280, 150})) << "alignment cannot resize it either";
}

TEST(Sprite, PictureWritersCopyTheirValue) {
    TBitmap mask, image;
    FillPattern(mask, 3, 2, 11);
    FillPattern(image, 3, 2, 12);
    TSprite sprite(nullptr);
    sprite.SetAndImage(&mask);
    sprite.SetOrImage(&image);
    // Read before the sources are altered below. Flipping the lowest bit guarantees a different
    // value, so a sprite that shared the caller's bitmap would show it.
    const uint32_t maskPixel = mask.ScanLine(1)[2], imagePixel = image.ScanLine(1)[2];
    mask.ScanLine(1)[2] ^= 1;
    image.SetSize(9, 9);
    EXPECT_EQ(sprite.AndImage()->ScanLine(1)[2], maskPixel);
    EXPECT_EQ(sprite.OrImage()->ScanLine(1)[2], imagePixel);
    EXPECT_EQ(sprite.OrImage()->Width(), 3);
}

TEST(Sprite, NewPicturesOfTheSameSizeAreRepainted) {
    headless::ResetMachine();
    TForm form(nullptr);
    form.SetBounds(0, 0, 50, 40);
    form.Show();
    // Empties the queue of what showing the form put there; the same is done after the sprite is
    // added. Otherwise an older paint could pass for the one each picture write must cause.
    while (headless::TheMachine().queue.Take(0)) {
    }
    TBitmap mask;
    mask.SetSize(4, 3);
    TSprite sprite(nullptr);
    sprite.SetAndImage(&mask);
    sprite.SetBounds(7, 5, 4, 3);
    sprite.SetParent(&form);
    while (headless::TheMachine().queue.Take(0)) {
    }
    // The pictures keep the size 4 x 3, so no change of bounds can have caused the repaint. Its
    // area is the sprite alone: (7, 5) to (7 + 4, 5 + 3).
    for (const auto& write : {std::function<void()>([&] { sprite.SetAndImage(&mask); }),
                              std::function<void()>([&] { sprite.SetOrImage(&mask); })}) {
        write();
        const auto repaint = headless::TheMachine().queue.Take(0);
        ASSERT_TRUE(repaint.has_value());
        EXPECT_EQ(repaint->Area, (TRect{7, 5, 11, 8}));
    }
}

TEST(Sprite, VelocityTakesOnlyMinusOneToOneAndEveryAcceptedWriteBounces) {
    struct Write {
        int32_t value;
        int32_t stored;
        int bounces;
    };
    // Refused values keep the stored one and raise nothing: 2 leaves 0, and 5 after -1 leaves -1.
    // An accepted value bounces even when it is the same as before, so the second 1 brings the
    // count to 2.
    const Write writes[] = {{2, 0, 0}, {-2, 0, 0}, {1, 1, 1}, {1, 1, 2}, {0, 0, 3},
                            {-1, -1, 4}, {5, -1, 4}, {INT32_MIN, -1, 4}, {-1, -1, 5}};
    for (const bool vertical : {false, true}) {
        TSprite sprite(nullptr);
        int bounces = 0;
        sprite.OnBounce = [&](TObject* sender) {
            EXPECT_EQ(sender, &sprite);
            ++bounces;
        };
        for (const Write& w : writes) {
            if (vertical) sprite.SetVY(w.value);
            else sprite.SetVX(w.value);
            EXPECT_EQ(vertical ? sprite.VY() : sprite.VX(), w.stored) << "after writing " << w.value;
            EXPECT_EQ(vertical ? sprite.VX() : sprite.VY(), 0) << "the other axis stays";
            EXPECT_EQ(bounces, w.bounces) << "after writing " << w.value;
        }
    }
}

TEST(Sprite, VelocityBouncesWhileLoadingToo) {
    TSprite sprite(nullptr);
    std::vector<bool> loading;
    sprite.OnBounce = [&](TObject*) { loading.push_back(sprite.InState(csLoading)); };
    // The third velocity line, VX = 7, is out of range: it is dropped without failing the load, so
    // two bounces are seen and VX stays 1.
    ReadComponent(sprite, "object Sprite1: TSprite\n  VX = 1\n  VY = -1\n  VX = 7\nend\n", {});
    EXPECT_EQ(loading, (std::vector<bool>{true, true}));
    EXPECT_EQ(sprite.VX(), 1);
    EXPECT_EQ(sprite.VY(), -1);
}

struct MoveCase {
    const char* what;
    std::function<void(TRect&)> handler;
    int32_t x;
    int32_t y;
};

// DoMove offers the handler a rectangle made of the logical position and the size, then keeps Left
// and Top as the new X and Y. Changes to Right and Bottom are lost, so a handler cannot resize the
// sprite, and the control's own bounds stay put.
TEST(Sprite, MoveStepTakesOnlyTheTopLeftCornerBack) {
    const MoveCase cases[] = {
        {"no handler", nullptr, 30, -8},
        {"one step right", [](TRect& b) { ++b.Left; }, 31, -8},
        {"right and bottom only", [](TRect& b) { b.Right += 5; b.Bottom = 0; }, 30, -8},
        {"a jump", [](TRect& b) { b.Left = -7; b.Top = 9; }, -7, 9},
    };
    for (const MoveCase& c : cases) {
        TSprite sprite(nullptr);
        // Loaded from text because SetBounds would leave the logical position at (0, 0); this
        // gives the handler {30, -8, 30 + 5, -8 + 4}.
        ReadComponent(sprite, "object Sprite1: TSprite\n  Left = 30\n  Top = -8\n  Width = 5\n  Height = 4\nend\n",
                      {});
        if (c.handler)
            sprite.OnMove = [&](TObject* sender, TRect& bounds) {
                EXPECT_EQ(sender, &sprite);
                EXPECT_EQ(bounds, (TRect{30, -8, 35, -4})) << c.what;
                c.handler(bounds);
            };
        sprite.DoMove();
        EXPECT_EQ(sprite.X(), c.x) << c.what;
        EXPECT_EQ(sprite.Y(), c.y) << c.what;
        EXPECT_EQ(sprite.BoundsRect(), (TRect{30, -8, 35, -4})) << c.what << ": the control stays";
    }
}

TEST(Sprite, LogicalPositionStartsAtTheOriginUnlessLoaded) {
    TSprite sprite(nullptr);
    sprite.SetBounds(12, 34, 5, 5);
    EXPECT_EQ(sprite.X(), 0);
    EXPECT_EQ(sprite.Y(), 0);
    // Starts at 1 so that a 0 afterwards proves the handler ran.
    int32_t seenLeft = 1;
    sprite.OnMove = [&](TObject*, TRect& bounds) { seenLeft = bounds.Left; };
    sprite.DoMove();
    EXPECT_EQ(seenLeft, 0);
}

// Loading fills the bitmaps directly and skips the rule that a mask sets the size: the mask is 3 x
// 2, yet the bounds stay at the stored 5 x 4, from (4, 164) to (9, 168).
TEST(Sprite, PicturesLoadStraightIntoTheSpriteAndKeepTheStoredSize) {
    TBitmap mask, image;
    FillMask(mask, 3, 2, 21);
    mask.SetPixelFormat(pf1bit);
    FillPattern(image, 3, 2, 22);
    const TBytes maskFile = BmpFile(mask);
    // Covers both ways to give a picture: a file name, resolved by the lookup passed to
    // ReadComponent, and inline hex, which carries the four length bytes in front of the bitmap
    // file.
    std::string text = "object Form1: TForm\n"
                       "  object Sprite1: TSprite\n"
                       "    Left = 4\n    Top = 164\n    Width = 5\n    Height = 4\n"
                       "    VX = 1\n    VY = -1\n"
                       "    AndImage.Data = file 'mask.bmp'\n"
                       "    OrImage.Data = {" +
                       Hex(StoredData(image)) +
                       "}\n"
                       "    Enabled = False\n"
                       "  end\n"
                       "end\n";
    TForm form(nullptr);
    ReadComponent(form, text, [&](const std::string& name) -> std::optional<std::span<const uint8_t>> {
        if (name == "mask.bmp") return std::span<const uint8_t>(maskFile);
        return std::nullopt;
    });
    auto* sprite = dynamic_cast<TSprite*>(form.FindComponent("Sprite1"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Parent(), &form);
    EXPECT_EQ(sprite->X(), 4);
    EXPECT_EQ(sprite->Y(), 164);
    EXPECT_EQ(sprite->VX(), 1);
    EXPECT_EQ(sprite->VY(), -1);
    EXPECT_FALSE(sprite->Enabled());
    EXPECT_EQ(sprite->BoundsRect(), (TRect{4, 164, 9, 168})) << "no picture writer ran";
    ASSERT_EQ(sprite->AndImage()->Width(), 3);
    ASSERT_EQ(sprite->OrImage()->Height(), 2);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x) {
            EXPECT_EQ(sprite->AndImage()->ScanLine(y)[x], mask.ScanLine(y)[x]);
            EXPECT_EQ(sprite->OrImage()->ScanLine(y)[x], image.ScanLine(y)[x]);
        }
}

TEST(Sprite, DefinitionsStoreVelocityAlwaysAndPicturesAsData) {
    TForm form(nullptr);
    form.SetName("Form1");
    auto* sprite = new TSprite(&form);
    sprite->SetName("Sprite1");
    sprite->SetParent(&form);
    TBitmap mask, image;
    FillPattern(mask, 4, 3, 31);
    FillPattern(image, 4, 3, 32);
    sprite->SetAndImage(&mask);
    sprite->SetOrImage(&image);

    // Describes the form anew at each call, so the same lambda shows the list before and after the
    // change: VX and VY are there though still 0, while Enabled appears once it is false.
    const auto paths = [&] {
        const TDefinitionObject definition = DescribeComponent(form);
        std::vector<std::string> names;
        for (const TDefinitionProperty& p : definition.Children.at(0).Properties) names.push_back(p.Path);
        return names;
    };
    EXPECT_EQ(paths(), (std::vector<std::string>{"Left", "Top", "Width", "Height", "VX", "VY", "AndImage.Data",
                                                 "OrImage.Data"}));
    sprite->SetEnabled(false);
    EXPECT_EQ(paths().back(), "Enabled");

    TForm copy(nullptr);
    ReadComponent(copy, WriteComponent(form), {});
    auto* read = dynamic_cast<TSprite*>(copy.FindComponent("Sprite1"));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->Enabled());
    ASSERT_EQ(read->AndImage()->Width(), 4);
    EXPECT_EQ(read->AndImage()->ScanLine(2)[3], mask.ScanLine(2)[3]);
    EXPECT_EQ(read->OrImage()->ScanLine(2)[3], image.ScanLine(2)[3]);

    // Compares just the tail of the list, so inherited properties may come and go; the size check
    // before it keeps the iterator arithmetic inside the vector.
    std::vector<std::string> declared;
    for (const TPropertyInfo* p : TSprite::StaticClassInfo().AllProperties()) declared.push_back(p->Name());
    const std::vector<std::string> published = {"VX", "VY", "OnMove", "OnBounce", "AndImage", "OrImage", "Enabled"};
    ASSERT_GE(declared.size(), published.size());
    EXPECT_EQ(std::vector<std::string>(declared.end() - static_cast<ptrdiff_t>(published.size()), declared.end()),
              published);
}

}  // namespace
