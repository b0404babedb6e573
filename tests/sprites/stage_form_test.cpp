/*
 * Runs a whole small saver on the headless machine, from stored definition to final pixels.
 * CreateForm reads the form, which fills the component pointers and binds the two handlers by
 * name. Each timer tick then calls MoveSprites, the stage calls Sprite1Move for the enabled
 * sprite, and the fifth tick closes the form and so ends Run. The screen is then compared with
 * values worked out from the constants below.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/application.h"
#include "framework/timer.h"
#include "platform/headless/headless.h"
#include "sprites/spritebx.h"
#include "sprites/sprites.h"

namespace {

// A saver in miniature: a stage filling the form, two sprites with one move
// handler, and a timer that steps the stage until the fifth tick closes the form.
class TStageForm : public TForm {
public:
    explicit TStageForm(TComponent* owner) : TForm(owner) {}
    // The registered names must match those in the stored definition: reading uses them to set the
    // pointers and to find the handlers.
    static const TClassInfo& StaticClassInfo() {
        static const TClassInfo info = TClassBuilder<TStageForm>("TStageForm", &TForm::StaticClassInfo())
                                           .Field("SpriteBox1", &TStageForm::SpriteBox1)
                                           .Field("Sprite1", &TStageForm::Sprite1)
                                           .Field("Sprite2", &TStageForm::Sprite2)
                                           .Field("Timer1", &TStageForm::Timer1)
                                           .Method("Sprite1Move", &TStageForm::Sprite1Move)
                                           .Method("Timer1Timer", &TStageForm::Timer1Timer)
                                           .Build();
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    void Sprite1Move(TObject* Sender, TRect& Bounds) {
        const auto* sprite = static_cast<TSprite*>(Sender);
        Bounds.Left += sprite->VX();
        Bounds.Top += sprite->VY();
    }
    void Timer1Timer(TObject*) {
        SpriteBox1->MoveSprites();
        if (++ticks == 5) Close();
    }

    TSpriteBox* SpriteBox1 = nullptr;
    TSprite* Sprite1 = nullptr;
    TSprite* Sprite2 = nullptr;
    TTimer* Timer1 = nullptr;
    int ticks = 0;
};

// The fixture's pictures: the stage's 2 x 2 picture, and the sprites' 4 x 3 mask
// (white in the corners) and image.
constexpr uint32_t kPicture[2][2] = {{0x204060, 0x112233}, {0x500010, 0x010203}};
constexpr uint32_t kImageColumns[4] = {0xFF1020, 0xE03040, 0xD05060, 0xC07080};
// The white corners keep the background under AND, and the image is black there, so OR adds
// nothing and they come out transparent.
bool MaskWhite(int32_t x, int32_t y) { return (x == 0 || x == 3) && (y == 0 || y == 2); }

TEST(StageForm, DefinitionBuildsTheSceneAndTheTimerFliesTheEnabledSprite) {
    headless::ResetMachine();
    TApplication application;
    TStageForm* form = nullptr;
    application.CreateForm(form);

    TSprite& sprite = *form->Sprite1;
    EXPECT_EQ(sprite.X(), 3) << "the logical position comes from the stored Left and Top";
    EXPECT_EQ(sprite.Y(), 20);
    EXPECT_EQ(sprite.BoundsRect(), (TRect{3, 20, 7, 23}));
    EXPECT_EQ(form->SpriteBox1->BoundsRect(), (TRect{0, 0, 40, 30})) << "aligned to the form";
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x) {
            EXPECT_EQ(sprite.AndImage()->ScanLine(y)[x], MaskWhite(x, y) ? 0xFFFFFFu : 0u) << x << "," << y;
            EXPECT_EQ(sprite.OrImage()->ScanLine(y)[x], MaskWhite(x, y) ? 0u : kImageColumns[x]) << x << "," << y;
        }
    EXPECT_FALSE(form->Sprite2->Enabled());

    form->Timer1->SetEnabled(true);
    application.Run();
    ASSERT_EQ(form->ticks, 5);
    EXPECT_TRUE(headless::TheMachine().messageBoxes.empty());
    // Six steps of (1, -1) lead from (3, 20) to (9, 14).
    EXPECT_EQ(sprite.X(), 9) << "one step for the first repaint and one per tick";
    EXPECT_EQ(sprite.Y(), 14);
    EXPECT_EQ(form->Sprite2->X(), 30) << "the disabled sprite never moves";
    EXPECT_EQ(form->Sprite2->Y(), 5);

    // The last step went from (8, 15) to (9, 14): of the new place only what lies
    // in the old one and its margin reaches the screen.
    const std::vector<uint32_t>& screen = headless::TheMachine().windows.at(form->Handle()).pixels;
    int wrong = 0;
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 40; ++x) {
            // The 2 x 2 picture is stretched over 40 x 30, so integer division picks the quarter:
            // (19, 14) falls in column 0, row 0 and (20, 15) in column 1, row 1.
            const uint32_t background = kPicture[y * 2 / 30][x * 2 / 40];
            uint32_t expected = background;
            // The step from (8, 15) refreshed columns 6 to 11 and rows 13 to 17, while the sprite
            // now covers columns 9 to 12 and rows 14 to 16. Three of its columns show and the
            // fourth does not.
            const int32_t sx = x - 9, sy = y - 14;
            if (sx >= 0 && sx < 3 && sy >= 0 && sy < 3)
                expected = MaskWhite(sx, sy) ? background : kImageColumns[sx];
            if (screen[static_cast<size_t>(y * 40 + x)] != expected && wrong++ == 0)
                ADD_FAILURE() << "first wrong pixel at " << x << "," << y;
        }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
