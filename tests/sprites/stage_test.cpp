/*
 * Draws a sprite stage on a headless screen and compares the resulting pixels, queued repaints,
 * mouse events and stored properties with values worked out by hand. Most tests open a form with
 * its stage, change the stage's properties, repaint, and read the screen in stage coordinates. The
 * tests of rebuilding take the pending paint area off the queue instead, so a leftover event from
 * an earlier step would spoil the next check. The fixture resets the machine before a test starts,
 * and tests that loop over cases open a new form for each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/definition_writer.h"
#include "framework/event_routing.h"
#include "tests/sprites/pictures.h"
#include "tests/sprites/stage_screen.h"

namespace {

// Screen pixels are 0xRRGGBB, so teal has no red at all.
constexpr uint32_t kTealPixel = 0x008080;
// Pictures never hold the teal of the fill, so each pixel tells which one it shows.
constexpr uint32_t kNotTeal = 0x800000;

// One sample of a gradient: a stage of this height filled from color must show pixel at row.
struct GradientRow {
    TColor color;
    int32_t height;
    int32_t row;
    uint32_t pixel;
};

// The gradient has 256 bands, and the expected values fit band b starting at b * height / 256,
// rounded to nearest. Red in band b is 255 - b: with 768 rows, row 384 lies in band 128 and shows
// 0x7F. With 100 rows, band 0 runs from 0 to 0.39, which rounds to no rows, while band 1 ends at
// 0.78 and so takes row 0 with 0xFE.
TEST_F(StageScreenTest, GradientRowsFollowTheBands) {
    const GradientRow rows[] = {
        // 768 rows: every band three rows high.
        {clRed, 768, 0, 0xFF0000},
        {clRed, 768, 2, 0xFF0000},
        {clRed, 768, 3, 0xFE0000},
        {clRed, 768, 384, 0x7F0000},
        {clRed, 768, 386, 0x7F0000},
        {clRed, 768, 764, 0x010000},
        {clRed, 768, 765, 0x000000},
        {clRed, 768, 767, 0x000000},
        // 100 rows: only 100 bands are one row high, band 0 and band 255 among the empty ones.
        {clRed, 100, 0, 0xFE0000},
        {clRed, 100, 1, 0xFC0000},
        {clRed, 100, 50, 0x7E0000},
        {clRed, 100, 98, 0x030000},
        {clRed, 100, 99, 0x010000},
        // One row: band 127.
        {clRed, 1, 0, 0x800000},
        // Every channel on its own.
        {clTeal, 256, 0, 0x008080},
        {clTeal, 256, 1, 0x007F7F},
        {clTeal, 256, 128, 0x004040},
        {clTeal, 256, 255, 0x000000},
        {clWhite, 300, 1, 0xFEFEFE},
        {clWhite, 300, 150, 0x7F7F7F},
        {clWhite, 300, 299, 0x000000},
        {clBlack, 300, 0, 0x000000},
        {clBlack, 300, 150, 0x000000},
    };
    // Open points form and stage at the new window, so the pixels read below belong to the current
    // case.
    for (const GradientRow& r : rows) {
        Open(3, r.height);
        stage->SetGradient(true);
        stage->SetColor(r.color);
        RepaintStage();
        for (int32_t x = 0; x < 3; ++x)
            EXPECT_EQ(Screen(x, r.row), r.pixel) << "height " << r.height << ", row " << r.row << ", column " << x;
    }
}

// At 256 rows every band is one row high, so row 1 is 0xFE and row 255 is black. Centring is
// turned off because it would move the 2 by 2 picture to column 1, row 127.
TEST_F(StageScreenTest, PictureGoesOverTheGradient) {
    Open(4, 256);
    TBitmap picture;
    FillPattern(picture, 2, 2, 5);
    stage->SetColor(clWhite);
    stage->SetGradient(true);
    stage->SetCenter(false);
    stage->SetImage(&picture);
    RepaintStage();
    EXPECT_EQ(Screen(1, 1), picture.ScanLine(1)[1]);
    EXPECT_EQ(Screen(2, 1), 0xFEFEFEu);
    EXPECT_EQ(Screen(0, 255), 0u);
}

// left and top are where the picture's corner falls on the stage; they are negative when a centred
// picture is larger than the stage.
struct Placement {
    int32_t pictureWidth;
    int32_t pictureHeight;
    bool center;
    int32_t left;
    int32_t top;
};

// Centring halves the difference in size and drops the fraction towards zero: a width of 110 on
// 105 gives -5 / 2 = -2, not -3, and a width of 200 gives -95 / 2 = -47.
TEST_F(StageScreenTest, UnstretchedPicturesSitCentredOrAtTheTopLeft) {
    const Placement placements[] = {
        {110, 110, true, -2, -2}, {100, 101, true, 2, 2},  {3, 4, true, 51, 50},
        {200, 1, true, -47, 52},  {110, 7, false, 0, 0},   {105, 105, true, 0, 0},
    };
    for (const Placement& p : placements) {
        Open(105, 105);
        // The offsets in the table hold only for a stage of 105, so another width stops the test
        // here.
        ASSERT_EQ(stage->Width(), 105);
        TBitmap picture;
        FillPattern(picture, p.pictureWidth, p.pictureHeight, 7, 0xFFFFFF, kNotTeal);
        stage->SetColor(clTeal);
        stage->SetCenter(p.center);
        stage->SetImage(&picture);
        RepaintStage();
        int wrong = 0;
        for (int32_t y = 0; y < 105; ++y)
            for (int32_t x = 0; x < 105; ++x) {
                // Position within the picture. It may index the scan line only once inside is
                // true, since the stage can extend past the picture.
                const int32_t px = x - p.left, py = y - p.top;
                const bool inside = px >= 0 && py >= 0 && px < p.pictureWidth && py < p.pictureHeight;
                const uint32_t expected = inside ? picture.ScanLine(py)[px] : kTealPixel;
                // The counter advances on wrong pixels only, and just the first is reported; a
                // misplaced picture would otherwise give thousands of messages.
                if (Screen(x, y) != expected && wrong++ == 0)
                    ADD_FAILURE() << p.pictureWidth << " x " << p.pictureHeight << ": first wrong pixel at " << x
                                  << "," << y;
            }
    }
}

// Both centring flags must give the same screen. The picture is scaled on each axis separately,
// without keeping its proportions, by taking the nearest source pixel rounded down: column 104
// shows 104 * 640 / 105 = 633, and row 59 shows 472.
TEST_F(StageScreenTest, StretchedPicturesFillTheStageAndWinOverCentring) {
    for (const bool center : {true, false}) {
        Open(105, 60);
        TBitmap picture;
        FillPattern(picture, 640, 480, 9, 0xFFFFFF, kNotTeal);
        stage->SetColor(clTeal);
        stage->SetCenter(center);
        stage->SetStretch(true);
        stage->SetImage(&picture);
        RepaintStage();
        int wrong = 0;
        for (int32_t y = 0; y < 60; ++y)
            for (int32_t x = 0; x < 105; ++x)
                if (Screen(x, y) != picture.ScanLine(y * 480 / 60)[x * 640 / 105] && wrong++ == 0)
                    ADD_FAILURE() << "centre " << center << ": first wrong pixel at " << x << "," << y;
    }
}

// A picture is set first and then removed, so the fill must also cover what the earlier picture
// left behind.
TEST_F(StageScreenTest, EmptyPictureLeavesThePlainFill) {
    Open(10, 8);
    TBitmap picture;
    FillPattern(picture, 4, 4, 3);
    stage->SetImage(&picture);
    stage->SetColor(clTeal);
    stage->SetImage(nullptr);
    RepaintStage();
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 10; ++x) ASSERT_EQ(Screen(x, y), kTealPixel) << x << "," << y;
}

// rebuilds tells whether the write must leave a repaint pending, which is how a rebuild is
// observed here.
struct Write {
    const char* what;
    std::function<void(TSpriteBox&)> write;
    bool rebuilds;
};

// The writes run in order on one stage and build on each other's state. Drawing on the picture
// needs an image, so it has to come before the write that removes it.
TEST_F(StageScreenTest, OnlyChangesRebuildButEveryPictureWriteDoes) {
    Open(20, 10);
    TBitmap picture;
    FillPattern(picture, 4, 3, 1);
    stage->SetImage(&picture);
    // Drops the repaint caused by setting the picture; otherwise the first write, which must cause
    // none, would appear to rebuild.
    TakeInvalidArea();
    const Write writes[] = {
        {"the same colour", [](TSpriteBox& s) { s.SetColor(s.Color()); }, false},
        {"another colour", [](TSpriteBox& s) { s.SetColor(clRed); }, true},
        {"the same centring", [](TSpriteBox& s) { s.SetCenter(s.Center()); }, false},
        {"other centring", [](TSpriteBox& s) { s.SetCenter(!s.Center()); }, true},
        {"the same stretching", [](TSpriteBox& s) { s.SetStretch(s.Stretch()); }, false},
        {"other stretching", [](TSpriteBox& s) { s.SetStretch(!s.Stretch()); }, true},
        {"the same gradient flag", [](TSpriteBox& s) { s.SetGradient(s.Gradient()); }, false},
        {"another gradient flag", [](TSpriteBox& s) { s.SetGradient(!s.Gradient()); }, true},
        {"the picture it holds", [](TSpriteBox& s) { s.SetImage(s.Image()); }, true},
        {"an equal picture", [&](TSpriteBox& s) { s.SetImage(&picture); }, true},
        {"drawing on the picture", [](TSpriteBox& s) { s.Image()->Canvas().FillRect({0, 0, 1, 1}); }, true},
        {"no picture", [](TSpriteBox& s) { s.SetImage(nullptr); }, true},
        {"the move events", [](TSpriteBox& s) { s.BeforeSprtMove = s.AfterSprtMove = [](TObject*) {}; }, false},
        {"the same bounds", [](TSpriteBox& s) { s.SetBounds(s.Left(), s.Top(), s.Width(), s.Height()); }, false},
    };
    for (const Write& w : writes) {
        w.write(*stage);
        // Taking the area also empties the queue for the next write.
        const std::optional<TRect> area = TakeInvalidArea();
        if (!w.rebuilds) {
            EXPECT_FALSE(area.has_value()) << w.what;
            continue;
        }
        ASSERT_TRUE(area.has_value()) << w.what;
        // The area is in form coordinates and covers the whole stage: 4, 3, 24, 13.
        EXPECT_EQ(*area, (TRect{kLeft, kTop, kLeft + stage->Width(), kTop + 10})) << w.what;
    }
}

// These are the size types of WM_SIZE: 0 to 2 are restored, minimized and maximized, while 3 and 4
// report that some other window was maximized or restored.
TEST_F(StageScreenTest, ResizeNoticesOfOtherWindowsDoNotRebuild) {
    Open(20, 10);
    for (int sizeType = 0; sizeType <= 4; ++sizeType) {
        stage->WMSize(sizeType);
        EXPECT_EQ(TakeInvalidArea().has_value(), sizeType < 3) << "size type " << sizeType;
    }
}

// Centring in 30 by 14 puts the 4 by 2 picture at (30 - 4) / 2 = 13 and (14 - 2) / 2 = 6. Composed
// at the old 20 by 10, it would sit at 8, 4.
TEST_F(StageScreenTest, ResizingComposesAtTheNewSize) {
    Open(30, 14);
    stage->SetBounds(kLeft, kTop, 20, 10);
    TBitmap picture;
    FillPattern(picture, 4, 2, 6, 0xFFFFFF, kNotTeal);
    stage->SetColor(clTeal);
    stage->SetImage(&picture);
    stage->SetBounds(kLeft, kTop, 30, 14);
    RepaintStage();
    EXPECT_EQ(Screen(13, 6), picture.ScanLine(0)[0]) << "centred in the new size";
    EXPECT_EQ(Screen(16, 7), picture.ScanLine(1)[3]);
    EXPECT_EQ(Screen(12, 6), kTealPixel);
    EXPECT_EQ(Screen(29, 13), kTealPixel);
}

// A stage without a parent hears of no size change: its first paint shows the
// last rebuild at that rebuild's size, stretched over the stage.
TEST_F(StageScreenTest, APaintShowsTheLastRebuildAtTheSizeItHad) {
    // Built by hand because Open sets the parent before the bounds. Here the picture is set while
    // the stage still has its initial 105 by 105 size, and the later bounds must not trigger a
    // rebuild. Column 19 therefore shows source column 19 * 105 / 20 = 99; a rebuild at 20 by 10
    // would show column 19 unscaled.
    form = new TForm(&application);
    form->SetBorderStyle(bsNone);
    form->SetBounds(0, 0, 20 + kLeft + kMargin, 10 + kTop + kMargin);
    stage = new TSpriteBox(form);
    TBitmap picture;
    FillPattern(picture, 105, 105, 4, 0xFFFFFF, kNotTeal);
    stage->SetCenter(false);
    stage->SetImage(&picture);
    stage->SetBounds(kLeft, kTop, 20, 10);
    stage->SetParent(form);
    form->Show();
    ProcessEvents();
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 20; ++x)
            ASSERT_EQ(Screen(x, y), picture.ScanLine(y * 105 / 10)[x * 105 / 20]) << x << "," << y;
}

TEST_F(StageScreenTest, StageHoldsTheMouseWhileAButtonIsDown) {
    Open(20, 10);
    std::vector<std::string> seen;
    stage->OnMouseMove = [&](TObject*, TShiftState, int32_t x, int32_t y) {
        seen.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    };
    stage->OnClick = [&](TObject*) { seen.push_back("click"); };
    // Takes form coordinates and routes the event at once, bypassing the queue.
    const auto mouse = [&](platform::EventKind kind, int32_t x, int32_t y) {
        platform::Event event;
        event.Kind = kind;
        event.Window = form->Handle();
        event.X = x;
        event.Y = y;
        RouteEvent(application, event);
    };
    mouse(platform::EventKind::MouseDown, kLeft + 5, kTop + 5);
    EXPECT_EQ(GetCaptureControl(), stage);
    // The platform captures for the form's window, while the framework remembers which control
    // inside it gets the events.
    EXPECT_EQ(headless::TheMachine().capture, form->Handle());
    // This point lies outside the stage but still reaches it through the capture, as 1 - 4 = -3
    // and 1 - 3 = -2. The same move after the release must add nothing to seen.
    mouse(platform::EventKind::MouseMove, 1, 1);
    mouse(platform::EventKind::MouseUp, kLeft + 6, kTop + 6);
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_EQ(headless::TheMachine().capture, 0u);
    mouse(platform::EventKind::MouseMove, 1, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"move -3,-2", "click"}));
}

TEST_F(StageScreenTest, StoredValuesAreThoseThatDifferFromTheDefaults) {
    Open(20, 10);
    stage->SetName("SpriteBox1");
    // Describes the form afresh on every call and lists the paths of its first child, the stage,
    // in stored order.
    const auto storedPaths = [&] {
        const TDefinitionObject definition = DescribeComponent(*form);
        std::vector<std::string> paths;
        for (const TDefinitionProperty& p : definition.Children.at(0).Properties) paths.push_back(p.Path);
        return paths;
    };
    EXPECT_EQ(storedPaths(), (std::vector<std::string>{"Left", "Top", "Width", "Height"}));

    TBitmap picture;
    FillPattern(picture, 2, 2, 4);
    stage->SetImage(&picture);
    stage->SetColor(clTeal);
    stage->SetCenter(false);
    stage->SetStretch(true);
    stage->SetGradient(true);
    stage->SetAlign(alClient);
    stage->SetVisible(false);
    // Only paths and their order are compared, not values, so alClient may change the bounds
    // without affecting the result. Center is listed because false differs from its default.
    EXPECT_EQ(storedPaths(), (std::vector<std::string>{"Left", "Top", "Width", "Height", "Image.Data", "Color",
                                                       "Center", "Stretch", "Gradient", "Align", "Visible"}));
}

}  // namespace
