// The full-screen saver on every monitor: one window each, the primary's the
// only one that plays, closes and takes input; the others hand theirs on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_block.h"
#include "framework/application.h"
#include "platform/headless/headless.h"
#include "saver/main.h"
#include "saver/secondary_form.h"
#include "tests/saver/saver_run.h"

namespace {

struct Layout {
    const char* name;
    std::vector<TRect> listed;
    size_t primary;
    std::vector<TRect> covered;  // the forms' bounds, the primary's first
};

// Bounds takes left, top, width and height, unlike TRect's corners, so kRight starts exactly where
// kLeft ends, at 1024.
const TRect kLeft = Bounds(0, 0, 1024, 768), kRight = Bounds(1024, 0, 800, 600);

// The covered list puts the primary first whatever its place among the listed monitors, and two
// monitors with the same rectangle share one form. Tests below pick kLayouts[2] by index, so new
// layouts belong after it.
const Layout kLayouts[] = {
    {"one monitor", {kLeft}, 0, {kLeft}},
    {"two side by side", {kLeft, kRight}, 0, {kLeft, kRight}},
    {"primary not at 0,0", {Bounds(0, 0, 800, 600), Bounds(800, 0, 1024, 768)}, 1,
     {Bounds(800, 0, 1024, 768), Bounds(0, 0, 800, 600)}},
    {"different heights", {kLeft, Bounds(1024, -200, 1080, 1920)}, 0, {kLeft, Bounds(1024, -200, 1080, 1920)}},
    {"three", {kLeft, kRight, Bounds(-1280, 0, 1280, 1024)}, 0, {kLeft, kRight, Bounds(-1280, 0, 1280, 1024)}},
    {"mirrored pair", {kLeft, kLeft}, 0, {kLeft}},
};

// Runs the full-screen saver on the layout with the input scripted at 100 ms on
// the last monitor's window; returns the exit status.
int RunOnLayout(const Layout& layout, const std::vector<platform::Event>& input) {
    headless::Machine& machine = headless::TheMachine();
    machine.monitors = layout.listed;
    machine.primaryMonitor = layout.primary;
    const TRect& primary = layout.covered.front();
    // The screen size is taken from the primary monitor, so that the machine's two descriptions of
    // its display agree.
    machine.screenSize = {primary.Right - primary.Left, primary.Bottom - primary.Top};
    machine.arguments = {"/s"};
    // The windows do not exist yet, so the handle is worked out ahead: with nextWindow n and three
    // covered monitors the last form gets n + 2. This holds only while each form takes one handle,
    // in the order of the covered list.
    const platform::WindowHandle last = machine.nextWindow + layout.covered.size() - 1;
    for (platform::Event event : input) {
        event.Window = last;
        headless::ScriptInput(100, event);
    }
    // The primary goes through CreateForm, which sets the global SaverForm; the secondaries come
    // from a function of their own and must leave the global alone.
    return RunMainBlock({[] { FAIL() << "no setup dialog in this mode"; },
                         [](const TRunOptions& options) -> TForm* {
                             Application->CreateForm(SaverForm, options);
                             return SaverForm;
                         },
                         [](const TRunOptions& options) -> TForm* { return CreateSecondarySaverForm(options); }});
}

// Picks the saver forms out of the application's components and keeps their order there, which the
// caller relies on to find the primary first.
std::vector<TSaverForm*> SaverForms(const TApplication& application) {
    std::vector<TSaverForm*> forms;
    for (int i = 0; i < application.ComponentCount(); ++i)
        if (auto* form = dynamic_cast<TSaverForm*>(application.Components(i))) forms.push_back(form);
    return forms;
}

// Each way to close is aimed at the last monitor's window, so on layouts with several forms the
// input has to be handed on to the primary. The move case needs two events: the first sets the
// origin at 10, 10 and the second is 3 pixels away on both axes.
TEST(Monitors, OneFormPerMonitorAndOneSetOfCloseRules) {
    for (const Layout& layout : kLayouts) {
        for (const auto& [how, input] : {std::pair{"a key", std::vector{Key('Q')}},
                                         std::pair{"a button", std::vector{Button(platform::MouseButton::Left)}},
                                         std::pair{"a 3-pixel move", std::vector{Move(10, 10), Move(13, 7)}}}) {
            SCOPED_TRACE(std::string(layout.name) + ", " + how);
            headless::ResetMachine();
            TApplication application;
            ASSERT_EQ(RunOnLayout(layout, input), 0);
            ASSERT_TRUE(application.Terminated()) << "the input on the last monitor closed the saver";

            const headless::Machine& machine = headless::TheMachine();
            const std::vector<TSaverForm*> forms = SaverForms(application);
            ASSERT_EQ(forms.size(), layout.covered.size());
            EXPECT_EQ(forms.front(), SaverForm) << "the global stays the primary";
            EXPECT_TRUE(machine.physicalPixels);
            for (size_t i = 0; i < forms.size(); ++i) {
                const headless::Window& window = machine.windows.at(forms[i]->Handle());
                EXPECT_EQ(window.bounds, layout.covered[i]) << "form " << i;
                EXPECT_EQ(window.layer, platform::WindowLayer::FullScreen);
                EXPECT_EQ(window.shownInactive, i > 0) << "only the primary is activated";
                EXPECT_EQ(forms[i]->PrimaryForm(), i > 0 ? SaverForm : nullptr);
                EXPECT_EQ(forms[i]->Name(), i > 0 ? "SaverForm_" + std::to_string(i) : "SaverForm");
                EXPECT_TRUE(forms[i]->Sprite1->Enabled()) << "every monitor's sleigh flies";
            }
            // One play and one stop: the primary's sound, and its FormClose once.
            ASSERT_EQ(machine.soundCalls.size(), 2u);
            EXPECT_EQ(machine.soundCalls[0].image, SaverForm->WavePlayer1->Wave()->Memory());
            EXPECT_EQ(machine.soundCalls[1].image, nullptr);
            // One hiding and one restoring for the whole run, however many forms there are; a
            // secondary that touched the cursor would add counts.
            EXPECT_EQ(machine.cursorCounts, (std::vector<int>{1, 0, -1, 0}));
            EXPECT_EQ(machine.captureCalls, (std::vector<platform::WindowHandle>{SaverForm->Handle(), 0}));
        }
    }
}

// A key at 200 ms ends the runs that moves leave going.
void EndWithAKeyAt200() {
    // Must be called after ResetMachine and before the run: nextWindow is then the handle that the
    // primary form will get.
    headless::TheMachine().endOfTime = 300;
    platform::Event key = Key('Q');
    key.Window = headless::TheMachine().nextWindow;
    headless::ScriptInput(200, key);
}

// Closing takes at least 3 pixels on both axes: 200 across and 2 down is not enough, 3 and 3 is,
// in either direction.
TEST(Monitors, MovesOverASecondaryCountFromTheOriginInThePrimarysCoordinates) {
    const Layout& layout = kLayouts[2];  // the secondary at 0,0, left of the primary at 800,0
    const struct {
        std::vector<platform::Event> moves;
        bool closes;
    } cases[] = {
        {{Move(10, 10), Move(12, 12)}, false},
        {{Move(10, 10), Move(210, 12)}, false},
        {{Move(10, 10), Move(13, 13)}, true},
        {{Move(10, 10), Move(7, 7)}, true},
    };
    for (const auto& c : cases) {
        headless::ResetMachine();
        TApplication application;
        EndWithAKeyAt200();
        ASSERT_EQ(RunOnLayout(layout, c.moves), 0);
        // The clock tells what ended the run: 100 means the moves, 200 the fallback key.
        EXPECT_EQ(headless::TheMachine().now, c.closes ? 100u : 200u);
        EXPECT_EQ(SaverForm->OriginX(), 10 - 800) << "the origin lies left of the primary";
        EXPECT_EQ(SaverForm->OriginY(), 10);
    }
}

// Outputs of different scales (Wayland): the secondary's pixels go through
// the forms' common space into the primary's, where the close rules count.
TEST(Monitors, MovesOverASecondaryOfAnotherScaleCountInThePrimarysPixels) {
    const Layout& layout = kLayouts[2];  // the secondary at 0,0, left of the primary at 800,0
    // From scale 2 to 1, pixel 20 becomes 10 and 26 becomes 13, a distance of 3 that closes, while
    // 24 gives only 2. From scale 1 to 2, a step of 1 counts as 2 and stays, and a step of 2
    // counts as 4 and closes. The origin's X is 10 - 800 = -790, or -1580 when the primary has
    // scale 2.
    const struct {
        double secondaryScale, primaryScale;
        std::vector<platform::Event> moves;  // in the secondary's pixels
        bool closes;
        TPoint origin;  // in the primary's pixels
    } cases[] = {
        {2, 1, {Move(20, 20), Move(24, 24)}, false, {10 - 800, 10}},
        {2, 1, {Move(20, 20), Move(26, 26)}, true, {10 - 800, 10}},
        {1, 2, {Move(10, 10), Move(11, 11)}, false, {(10 - 800) * 2, 20}},
        {1, 2, {Move(10, 10), Move(12, 12)}, true, {(10 - 800) * 2, 20}},
    };
    for (const auto& c : cases) {
        headless::ResetMachine();
        TApplication application;
        // Scales go by the order of the listed monitors, and in this layout the secondary is
        // listed first.
        headless::TheMachine().monitorScales = {c.secondaryScale, c.primaryScale};
        EndWithAKeyAt200();
        ASSERT_EQ(RunOnLayout(layout, c.moves), 0);
        EXPECT_EQ(headless::TheMachine().now, c.closes ? 100u : 200u);
        EXPECT_EQ(SaverForm->OriginX(), c.origin.X);
        EXPECT_EQ(SaverForm->OriginY(), c.origin.Y);
    }
}

TEST(Monitors, TheSleighsDoNotFlyInStep) {
    headless::ResetMachine();
    TApplication application;
    headless::TheMachine().monitors = {kLeft, Bounds(1024, 0, 1024, 768), Bounds(2048, 0, 1024, 768)};
    headless::TheMachine().primaryMonitor = 0;
    headless::TheMachine().arguments = {"/s"};
    const TRunOptions options;
    Application->CreateForm(SaverForm, options);
    const int32_t primaryX = SaverForm->Sprite1->X();
    int inStep = 0;
    // Each comparison adds 0 or 1. One match in twenty is tolerated, since start positions that
    // vary may still coincide by chance.
    for (int i = 0; i < 20; ++i) inStep += CreateSecondarySaverForm(options)->Sprite1->X() == primaryX;
    EXPECT_LE(inStep, 1);
}

}  // namespace
