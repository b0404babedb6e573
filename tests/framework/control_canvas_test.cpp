/*
 * Runs a real form with one child control on the headless platform and reads the pixels its window
 * ends up with. The fixture shows the form and dispatches the pending events, so each control test
 * starts from a finished first paint. A test then invalidates an area and drains the queue again,
 * or draws directly and calls PresentDrawn, and checks both the pixels and the list of presented
 * rectangles. A separate test covers the random number generator.
 */
#include <gtest/gtest.h>

#include "framework/application.h"
#include "framework/random.h"
#include "platform/headless/headless.h"

namespace {

// Paints its whole client area in one colour, unless told to paint nothing.
class TSwatch : public TCustomControl {
public:
    explicit TSwatch(TComponent* owner) : TCustomControl(owner) {}
    void Paint() override {
        if (!painting) return;
        Canvas().Brush().SetColor(colour);
        Canvas().FillRect(ClientRect());
    }
    bool IsOpaque() const override { return opaque; }
    TColor colour = clRed;
    bool painting = true;
    bool opaque = false;
};

class ControlCanvasTest : public ::testing::Test {
protected:
    // The machine is reset before the form exists, because the form's window and its events live
    // there. The form is owned by the application and the swatch by the form, so the raw pointers
    // are not deleted here.
    void SetUp() override {
        headless::ResetMachine();
        form = new TForm(&application);
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, 40, 30);
        swatch = new TSwatch(form);
        swatch->SetParent(form);
        swatch->SetBounds(10, 5, 20, 20);
        form->Show();
        Drain();
    }

    // Dispatches everything that is due now.
    void Drain() {
        // Handling an event may queue further ones, so the queue is asked again until nothing is
        // due. The clock is not advanced here.
        headless::Machine& machine = headless::TheMachine();
        while (auto event = machine.queue.Take(machine.now)) application.DispatchEvent(*event);
    }

    uint32_t ScreenPixel(int x, int y) const {
        const headless::Window& window = headless::TheMachine().windows.at(form->Handle());
        // 40 is the form's width; without a border the window's pixels start at the client area.
        return window.pixels[static_cast<size_t>(y) * 40 + x];
    }

    TApplication application;
    TForm* form = nullptr;
    TSwatch* swatch = nullptr;
};

TEST_F(ControlCanvasTest, RepaintDrawsOnlyInsideTheRepaintedArea) {
    EXPECT_EQ(ScreenPixel(10, 5), 0xFF0000u);
    EXPECT_EQ(ScreenPixel(9, 5), 0xC0C0C0u) << "the form's own colour around the control";
    swatch->colour = clBlue;
    // Forgets the first paint, so that the list holds only the repaint below.
    headless::TheMachine().windows.at(form->Handle()).presented.clear();
    // Changing `colour` alone invalidates nothing. Paint() fills the whole control, yet only this
    // 2 by 2 area may turn blue.
    platform::InvalidateWindowRect(form->Handle(), {12, 6, 14, 8});
    Drain();
    for (int y = 5; y < 25; ++y)
        for (int x = 10; x < 30; ++x)
            ASSERT_EQ(ScreenPixel(x, y), (x >= 12 && x < 14 && y >= 6 && y < 8) ? 0x0000FFu : 0xFF0000u) << x << "," << y;
    EXPECT_EQ(headless::TheMachine().windows.at(form->Handle()).presented, (std::vector<TRect>{{12, 6, 14, 8}}));
}

TEST_F(ControlCanvasTest, TheFormFillsAroundAnOpaqueChildAndUnderAnyOther) {
    swatch->painting = false;
    // The opaque case must come first: neither form nor child touches the swatch's area, so the
    // red from SetUp remains. After the other case it would be navy.
    for (const bool opaque : {true, false}) {
        swatch->opaque = opaque;
        form->SetColor(opaque ? clYellow : clNavy);
        platform::InvalidateWindowRect(form->Handle(), {0, 0, 40, 30});
        Drain();
        EXPECT_EQ(ScreenPixel(9, 5), opaque ? 0xFFFF00u : 0x000080u);
        EXPECT_EQ(ScreenPixel(29, 24), opaque ? 0xFF0000u : 0x000080u) << "left to the child when opaque";
        EXPECT_EQ(ScreenPixel(30, 24), opaque ? 0xFFFF00u : 0x000080u);
    }
}

TEST_F(ControlCanvasTest, OutsideARepaintTheWholeControlIsDrawableAndOnlyWhatWasDrawnIsPresented) {
    headless::TheMachine().windows.at(form->Handle()).presented.clear();
    swatch->Canvas().Brush().SetColor(clLime);
    // In form coordinates this is {5, 20, 13, 45}; cut to the control's {10, 5, 30, 25} it leaves
    // {10, 20, 13, 25}.
    swatch->Canvas().FillRect({-5, 15, 3, 40});
    form->PresentDrawn();
    EXPECT_EQ(ScreenPixel(10, 24), 0x00FF00u);
    EXPECT_EQ(ScreenPixel(9, 24), 0xC0C0C0u) << "nothing drawn outside the control";
    EXPECT_EQ(headless::TheMachine().windows.at(form->Handle()).presented, (std::vector<TRect>{{10, 20, 13, 25}}));
}

TEST(RandomNumbers, UniformOverTheRangeAndRepeatableFromASeed) {
    SetRandSeed(7);
    int counts[5] = {};
    for (int i = 0; i < 50000; ++i) {
        const int32_t value = Random(5);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 5);
        ++counts[value];
    }
    // The standard deviation of each count is about 89, so 400 allows for roughly 4.5 of them.
    for (int count : counts) EXPECT_NEAR(count, 10000, 400);
    SetRandSeed(7);
    const int32_t first = Random(1000);
    SetRandSeed(7);
    EXPECT_EQ(Random(1000), first);
    EXPECT_EQ(Random(0), 0);
}

}  // namespace
