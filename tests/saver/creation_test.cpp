// The saver window's definition and its creation handler: the stored scene, then
// the settings and the run mode applied over it, also when "Speed" is no number.

#include "framework/definition_reader.h"
#include "tests/saver/saver_run.h"

namespace {

// The form is made with new and filled by ReadComponentResource instead of going through
// CreateForm, so what is read back is the stored state before any setting or mode has touched it.
// The stored timer is off and only the large sprite is on, and a Speed that is no number leaves
// exactly that in place.
TEST(SaverCreation, TheDefinitionAloneHoldsTheStoredScene) {
    headless::ResetMachine();
    TApplication application;
    auto* form = new TSaverForm(&application, TRunOptions{});
    ReadComponentResource(*form, "SaverForm.def");

    EXPECT_TRUE(form->Sprite1->Enabled());
    EXPECT_FALSE(form->Sprite2->Enabled());
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), 10u);
    EXPECT_TRUE(form->WavePlayer1->Enabled());
    EXPECT_EQ(form->WavePlayer1->Options(), (TOptionsSet{wpoAsync, wpoLoop}));
    EXPECT_EQ(form->WavePlayer1->Wave()->Size(), 716044u);
    // TRect holds corners, not sizes: Sprite1 is 284 - 4 = 280 wide and 314 - 164 = 150 high,
    // Sprite2 is 60 by 32. The flight path tests use 280 and 150 as literals, so a change here
    // reaches them.
    EXPECT_EQ(form->Sprite1->BoundsRect(), (TRect{4, 164, 284, 314}));
    EXPECT_EQ(form->Sprite2->BoundsRect(), (TRect{4, 324, 64, 356}));
    EXPECT_EQ((TPoint{form->Sprite1->X(), form->Sprite1->Y()}), (TPoint{4, 164})) << "flights start where stored";
    EXPECT_TRUE(form->Sprite1->OnMove && form->Sprite2->OnMove && form->Timer1->OnTimer() && form->OnCreate);
    EXPECT_TRUE(headless::TheMachine().soundCalls.empty());
}

// Speed accepts the hexadecimal "$20", which is 32, and -1 comes out as 0xFFFFFFFF because the
// interval is unsigned. The last preview case shows the order of steps: Sound=0 has taken effect
// while the timer is still off and the large sprite still on, so the sound is settled before Speed
// fails, the sprite and the timer after it.
TEST(SaverCreation, AppliesTheSettingsAndPicksTheSpriteOfTheMode) {
    const struct {
        TSaverMode mode;
        std::string settings;
        bool sound;
        uint32_t interval;
        bool timer;
        bool largeSprite;
        bool smallSprite;
    } cases[] = {
        {smSaver, "", true, 10, true, true, false},
        {smPreview, "[wintrel]\nSound=0\nSpeed=25\n", false, 25, true, false, true},
        {smNoArgs, "[wintrel]\nSpeed=$20\n", true, 32, true, true, false},
        {smSaver, "[wintrel]\nSpeed=0\n", true, 0, true, true, false},
        {smSaver, "[wintrel]\nSpeed=-1\n", true, 0xFFFFFFFF, true, true, false},
        // No number: the stored interval stays, and so does the stored scene, preview or not.
        {smSaver, "[wintrel]\nSpeed=abc\n", true, 10, false, true, false},
        {smPreview, "[wintrel]\nSound=0\nSpeed=abc\n", false, 10, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " with " << c.settings);
        const SaverRun run(c.mode, c.settings);
        const TSaverForm& saver = run.Form();
        EXPECT_EQ(saver.BoundsRect(), (TRect{0, 0, 1024, 768})) << "the whole screen";
        EXPECT_EQ(saver.SpriteBox1->BoundsRect(), (TRect{0, 0, 1024, 768}));
        EXPECT_EQ(saver.WavePlayer1->Enabled(), c.sound);
        EXPECT_EQ(saver.Timer1->Interval(), c.interval);
        EXPECT_EQ(saver.Timer1->Enabled(), c.timer);
        EXPECT_EQ(saver.Sprite1->Enabled(), c.largeSprite);
        EXPECT_EQ(saver.Sprite2->Enabled(), c.smallSprite);
        const auto& boxes = headless::TheMachine().messageBoxes;
        // The timer column also tells whether Speed was a number, since a failed conversion is the
        // one case that leaves the timer off.
        if (c.timer) {
            EXPECT_TRUE(boxes.empty());
        } else {
            // Fatal, because the lines below index the first box.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "'abc' is not a valid integer value.");
            EXPECT_EQ(boxes[0].caption, "wintrel");
        }
    }
}

// An interval of 0 gives no ticks although the timer is enabled, and with "abc" the timer is never
// enabled. Either way one step, from the stored X of 4 to 5, is all that happens in a virtual
// minute. With "abc" even the preview moves the large sprite, as the switch to the small one did
// not take place.
TEST(SaverCreation, WithoutTicksOnlyTheFirstRepaintMovesTheSprite) {
    const struct {
        TSaverMode mode;
        std::string settings;
        bool smallSprite;  // which sprite the repaint moves
    } cases[] = {
        {smPreview, "[wintrel]\nSpeed=abc\n", false},
        {smPreview, "[wintrel]\nSpeed=0\n", true},
        {smSaver, "[wintrel]\nSpeed=0\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        SaverRun run(c.mode, c.settings);
        run.RunUntil(60'000, Key('A'));
        const TSprite& moved = c.smallSprite ? *run.Form().Sprite2 : *run.Form().Sprite1;
        const TSprite& still = c.smallSprite ? *run.Form().Sprite1 : *run.Form().Sprite2;
        EXPECT_EQ(moved.X(), 5);
        EXPECT_EQ(still.X(), 4);
    }
}

}  // namespace
