// Whole runs of the display mode through the main block, with the real saver
// window drawing into a daemon's window.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/main_block.h"
#include "framework/application.h"
#include "platform/headless/headless.h"
#include "saver/main.h"
#include "settings/run_mode.h"
#include "settings/settings.h"

namespace {

// Command lines and environments in the tests also spell these ids in decimal: 0x1234 is 4660 and
// 0x400007 is 4194311.
constexpr platform::NativeWindowId kPreviewWindow = 0x1234;  // a daemon's settings preview, 565 x 317
constexpr platform::NativeWindowId kDaemonWindow = 0x400007;  // a daemon's window on an 800 x 600 monitor

// Call this before scripting input or setting the environment or profile files, because RunDisplay
// adds to the machine's state and does not reset it. The rectangles are left, top, right, bottom
// in screen coordinates, so the preview is 595 - 30 = 565 wide and 357 - 40 = 317 high.
void ResetDisplayRun() {
    headless::ResetMachine();
    headless::Machine& machine = headless::TheMachine();
    machine.foreignWindows[kPreviewWindow] = {30, 40, 595, 357};
    machine.foreignWindows[kDaemonWindow] = {1024, 0, 1824, 600};
}

// Ends at 1 s: the daemon destroys its window, or SIGTERM closes the root's.
int RunDisplay(const std::vector<std::string>& arguments, std::optional<platform::NativeWindowId> endingWindow) {
    // The saver is created through the global Application, so the caller needs a live TApplication
    // before this runs. The caller's machine settings stay as they are, apart from the arguments
    // and the scripted ending.
    headless::Machine& machine = headless::TheMachine();
    machine.arguments = arguments;
    if (endingWindow) {
        machine.foreignWindowEnds[*endingWindow] = 1000;
    } else {
        machine.quitSignal = 15;
        platform::Event close;
        close.Kind = platform::EventKind::CloseRequest;
        // The saver's window does not exist yet, so the close is addressed to the id the machine
        // hands out next. This holds only while the saver's window is the first one the run
        // creates.
        close.Window = machine.nextWindow;
        headless::ScriptInput(1000, close);
    }
    return RunMainBlock({[] { ADD_FAILURE() << "no setup dialog in this mode"; },
                         [](const TRunOptions& options) -> TForm* {
                             // CreateForm fills the global SaverForm, which the tests read once
                             // the run has returned.
                             Application->CreateForm(SaverForm, options);
                             return SaverForm;
                         }});
}

TEST(DisplayMode, DrawsIntoTheDaemonsWindowWithTheSleighOfItsWidthAndNoneOfTheSaversHabits) {
    // An id given with --window-id wins over XSCREENSAVER_WINDOW, as the fourth case shows by
    // naming a different window in each. The mode follows the size of the window found: 565 x 317
    // gives smPreview, while 800 x 600 and the 1024 x 768 root give smSaver, even where the
    // command line says only -root.
    const struct {
        std::vector<std::string> arguments;
        std::map<std::string, std::string> environment;
        platform::NativeWindowId foreign;
        // Empty for a run on the root, which has no daemon's window to lose and so ends by the
        // signal.
        std::optional<platform::NativeWindowId> ending;
        // Relative to the window drawn into: the daemon's window lies at 1024,0 on the screen, yet
        // the saver inside it starts at 0,0.
        TRect bounds;
        TSaverMode mode;
        bool plays;
    } cases[] = {
        {{"--root"}, {}, 0, std::nullopt, {0, 0, 1024, 768}, smSaver, true},
        {{"-root"}, {{"XSCREENSAVER_WINDOW", "0x400007"}}, kDaemonWindow, kDaemonWindow, {0, 0, 800, 600}, smSaver, true},
        {{"-root"}, {{"XSCREENSAVER_WINDOW", "4660"}}, kPreviewWindow, kPreviewWindow, {0, 0, 565, 317}, smPreview, true},
        {{"-root", "-window-id", "0x1234"}, {{"XSCREENSAVER_WINDOW", "0x400007"}}, kPreviewWindow, kPreviewWindow,
         {0, 0, 565, 317}, smPreview, false},
        {{"--window-id", "4194311", "--sound"}, {}, kDaemonWindow, kDaemonWindow, {0, 0, 800, 600}, smSaver, false},
        {{"-fps", "-root", "-no-sound"}, {}, 0, std::nullopt, {0, 0, 1024, 768}, smSaver, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front() + (c.arguments.size() > 1 ? " " + c.arguments[1] : ""));
        ResetDisplayRun();
        headless::Machine& machine = headless::TheMachine();
        machine.environment = c.environment;
        TApplication application;
        ASSERT_EQ(RunDisplay(c.arguments, c.ending), 0);

        EXPECT_EQ(machine.now, 1000u) << "ended when its window went, not before";
        EXPECT_EQ(machine.endedByQuitSignal, !c.ending) << "a daemon's SIGTERM ends the process as the signal would";
        ASSERT_EQ(machine.windows.size(), 1u);
        const headless::Window& window = machine.windows.begin()->second;
        EXPECT_EQ(window.foreign, c.foreign);
        EXPECT_EQ(window.bounds, c.bounds);
        EXPECT_EQ(SaverForm->BoundsRect(), c.bounds);
        EXPECT_EQ(SaverMode, c.mode);
        // Exactly one of the two sprites is enabled, chosen by the mode, so a window never shows
        // both sleighs.
        EXPECT_EQ(SaverForm->Sprite1->Enabled(), c.mode == smSaver);
        EXPECT_EQ(SaverForm->Sprite2->Enabled(), c.mode == smPreview);
        EXPECT_FALSE(window.presented.empty()) << "the scene was drawn";
        EXPECT_TRUE(machine.heldMutexes.empty()) << "no single-instance guard";
        EXPECT_EQ(machine.cursorCounts, std::vector<int>{1}) << "never hidden: only the closing's restore";
        EXPECT_TRUE(machine.captureCalls.empty());
        EXPECT_TRUE(machine.soundShared);
        // A run with sound makes two calls, the start and the stop on closing. A silent run still
        // makes the closing stop, so its count is 1 and the last call has a null image in both
        // cases.
        EXPECT_EQ(machine.soundCalls.size(), c.plays ? 2u : 1u);
        EXPECT_EQ(machine.soundCalls.back().image, nullptr) << "stopped on closing";
        EXPECT_TRUE(machine.messageBoxes.empty());
        EXPECT_TRUE(machine.startupFailures.empty());
    }
}

// The file says 25 throughout, so 25 appears only where no --speed is given. The last case matters
// because 0 is a speed in its own right: code that took 0 for "not given" would fall back to 25.
TEST(DisplayMode, TheCommandLinesSpeedWinsOverTheFile) {
    const struct {
        std::vector<std::string> arguments;
        uint32_t interval;
    } cases[] = {
        {{"--root"}, 25},
        {{"--root", "--speed", "7"}, 7},
        {{"--speed", "0", "--root"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        ResetDisplayRun();
        headless::TheMachine().profileFiles["CONTROL.INI"] = "[wintrel]\nSpeed=25\n";
        TApplication application;
        ASSERT_EQ(RunDisplay(c.arguments, std::nullopt), 0);
        EXPECT_TRUE(headless::TheMachine().startupFailures.empty());
        EXPECT_EQ(SaverForm->Timer1->Interval(), c.interval);
        // A speed from the command line holds for this run only and is not written back to the
        // file.
        EXPECT_EQ(headless::TheMachine().profileFiles["CONTROL.INI"], "[wintrel]\nSpeed=25\n");
    }
}

// The resize comes at 500 ms, halfway through a run that ends at 1000 ms. The window starts at 565
// x 317, which selects the preview mode, and grows to 1200 x 800, larger than the 800 x 600 that
// selects smSaver at startup. Mode and sprite must stay as first chosen while the form and its
// stage take the new size.
TEST(DisplayMode, AResizedWindowRebuildsTheStageAndKeepsTheSleigh) {
    ResetDisplayRun();
    platform::Event resize;
    resize.Kind = platform::EventKind::Resize;
    // Read after the reset and before the run, so it names the saver's own window, not the
    // daemon's window 0x1234 around it.
    resize.Window = headless::TheMachine().nextWindow;
    resize.Width = 1200;
    resize.Height = 800;
    headless::ScriptInput(500, resize);
    TApplication application;
    ASSERT_EQ(RunDisplay({"--window-id", "0x1234"}, kPreviewWindow), 0);
    EXPECT_EQ(SaverMode, smPreview);
    EXPECT_TRUE(SaverForm->Sprite2->Enabled());
    EXPECT_FALSE(SaverForm->Sprite1->Enabled());
    EXPECT_EQ(SaverForm->BoundsRect(), (TRect{0, 0, 1200, 800}));
    EXPECT_EQ(SaverForm->SpriteBox1->Width(), 1200);
    EXPECT_EQ(SaverForm->SpriteBox1->Height(), 800);
}

// The conversion error neither ends the run nor changes its status: it becomes one startup report
// and the run still lasts until the signal at 1 s.
TEST(DisplayMode, ABadSpeedIsOneLineAndTheSceneShowsWithoutTicking) {
    ResetDisplayRun();
    headless::TheMachine().profileFiles["CONTROL.INI"] = "[wintrel]\nSpeed=abc\n";
    TApplication application;
    ASSERT_EQ(RunDisplay({"--root"}, std::nullopt), 0);
    const headless::Machine& machine = headless::TheMachine();
    EXPECT_EQ(machine.startupFailures, std::vector<std::string>{"'abc' is not a valid integer value"});
    EXPECT_TRUE(machine.messageBoxes.empty());
    EXPECT_FALSE(machine.windows.begin()->second.presented.empty());
    // X changes only in the sprite's move step, so 5 after a whole second shows that no timer tick
    // moved it from its start at 4.
    EXPECT_EQ(SaverForm->Sprite1->X(), 4 + 1) << "one step for the first paint, none after";
}

// The first four reports come from reading the command line or the environment and carry the usage
// text; the last three concern the display or a window that does not exist and stand alone. An id
// is reported as it was spelled, so 0x999 and 2457 name the same window in two ways.
TEST(DisplayMode, ACommandLineOrWindowThatCannotRunIsOneReportAndStatusOne) {
    const std::string usage =
        "\nusage: wintrel --root | --window-id ID [--sound | --no-sound] [--speed 0-50] "
        "[--window] [--fps | --no-fps] [--install | --noinstall] [--visual V] [--mono]";
    const struct {
        std::vector<std::string> arguments;
        std::map<std::string, std::string> environment;
        bool noDisplay;
        std::string report;
    } cases[] = {
        {{"-root", "-bogus"}, {}, false, "unknown option '-bogus'" + usage},
        {{"--root", "--speed", "51"}, {}, false, "--speed takes 0 to 50, not '51'" + usage},
        {{"--window-id", "0x12z"}, {}, false, "--window-id is no window id: '0x12z'" + usage},
        {{"-root"}, {{"XSCREENSAVER_WINDOW", "junk"}}, false, "XSCREENSAVER_WINDOW is no window id: 'junk'" + usage},
        {{"--window-id", "0x999"}, {}, false, "no window 0x999 to draw in"},
        {{"-root"}, {{"XSCREENSAVER_WINDOW", "2457"}}, false, "no window 2457 to draw in"},
        {{"-root"}, {}, true, "cannot open display :0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        ResetDisplayRun();
        headless::Machine& machine = headless::TheMachine();
        machine.environment = c.environment;
        machine.noDisplay = c.noDisplay;
        machine.arguments = c.arguments;
        TApplication application;
        // RunProgram is used here, not RunMainBlock as in the other tests, because turning a
        // failure into a report and status 1 is what is checked. Neither form may be created on
        // the way.
        EXPECT_EQ(RunProgram({[] { ADD_FAILURE() << "no setup dialog"; },
                              [](const TRunOptions&) -> TForm* {
                                  ADD_FAILURE() << "no saver";
                                  return nullptr;
                              }}),
                  1);
        EXPECT_EQ(machine.startupFailures, std::vector<std::string>{c.report});
        EXPECT_TRUE(machine.messageBoxes.empty());
        EXPECT_TRUE(machine.windows.empty());
    }
}

}  // namespace
