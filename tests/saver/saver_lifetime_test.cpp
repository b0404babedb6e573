// A whole full-screen run through the main block: shown, ticking, ended by the
// user, with the sound, the cursor and the capture put back as they were.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_block.h"
#include "framework/application.h"
#include "platform/headless/headless.h"
#include "saver/main.h"
#include "tests/saver/saver_run.h"

namespace {

// The arguments must be in place before RunMainBlock starts, as they choose the mode; a run that
// reached the setup callback would fail the test.
int RunSaver(const std::vector<std::string>& arguments) {
    headless::TheMachine().arguments = arguments;
    return RunMainBlock({[] { FAIL() << "no setup dialog in this mode"; },
                         [](const TRunOptions& options) -> TForm* {
                             Application->CreateForm(SaverForm, options);
                             return SaverForm;
                         }});
}

// With the stored interval of 10 ms, input at 1000 ms lets the ticks at 10, 20 and so on up to 990
// ms run first, 99 in all. The position checks of the caller are built on that number.
int RunFullScreen(const platform::Event& ending) {
    platform::Event event = ending;
    event.Window = headless::TheMachine().nextWindow;  // the saver's, once it exists
    headless::ScriptInput(1000, event);
    return RunSaver({"/s"});
}

TEST(SaverLifetime, AKeyOrAButtonEndsTheRunWithStatusZeroAndPutsEverythingBack) {
    for (const platform::Event& ending : {Key('Q'), Button(platform::MouseButton::Left)}) {
        SCOPED_TRACE(ending.Kind == platform::EventKind::KeyDown ? "key" : "button");
        headless::ResetMachine();
        TApplication application;
        ASSERT_EQ(RunFullScreen(ending), 0);

        const headless::Machine& machine = headless::TheMachine();
        const platform::WindowHandle window = SaverForm->Handle();
        EXPECT_EQ(machine.windows.at(window).bounds, (TRect{0, 0, 1024, 768}));
        EXPECT_EQ(machine.hiddenHandles, std::vector{machine.applicationWindow}) << "off the taskbar";
        EXPECT_EQ(machine.cursorCounts, (std::vector<int>{1, 0, -1, 0}));
        EXPECT_EQ(machine.captureCalls, (std::vector<platform::WindowHandle>{window, 0}));
        EXPECT_FALSE(SaverForm->Timer1->Enabled());
        // One step for the first repaint and one per tick, every 10 ms before the
        // input at 1 s; a climb on each Left from 8 to 104 that is a multiple of 4.
        EXPECT_EQ(SaverForm->Sprite1->X(), 4 + 1 + 99);
        // The climb looks at Left after each step, so the starting 4 does not count: the first
        // climb is at 8, the last at 104, which makes (104 - 8) / 4 + 1 = 25 of one pixel each.
        EXPECT_EQ(SaverForm->Sprite1->Y(), 164 - 25);

        const TWave& wave = *SaverForm->WavePlayer1->Wave();
        ASSERT_EQ(machine.soundCalls.size(), 2u);
        EXPECT_EQ(machine.soundCalls[0].image, wave.Memory());
        EXPECT_EQ(machine.soundCalls[0].size, wave.Size());
        // Async and loop match the options stored in the definition. A looping sound does not end
        // by itself, which is why the null call after it matters.
        EXPECT_EQ(machine.soundCalls[0].flags, platform::kSoundMemory | platform::kSoundAsync | platform::kSoundLoop);
        EXPECT_EQ(machine.soundCalls[1].image, nullptr) << "stopped on closing";
        EXPECT_TRUE(machine.messageBoxes.empty());
    }
}

// The single call is the stop on closing, which comes whether or not anything was played. The
// settings have to be stored after ResetMachine and before the run that reads them.
TEST(SaverLifetime, WithTheSoundOffItPlaysNothingButStillStops) {
    headless::ResetMachine();
    headless::TheMachine().profileFiles["CONTROL.INI"] = "[wintrel]\nSound=0\n";
    TApplication application;
    ASSERT_EQ(RunFullScreen(Key(VK_SPACE)), 0);
    const std::vector<headless::SoundCall>& calls = headless::TheMachine().soundCalls;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].image, nullptr);
}

// No input is scripted, so the run has to end through the host window 1234 going away at 2000 ms.
// The "1234" in the arguments and the key in both foreign window tables must stay the same number.
TEST(SaverLifetime, APreviewEndsByItselfOnceItsHostWindowIsGone) {
    headless::ResetMachine();
    headless::Machine& machine = headless::TheMachine();
    machine.foreignWindows[1234] = {100, 50, 252, 162};
    machine.foreignWindowEnds[1234] = 2000;
    TApplication application;
    ASSERT_EQ(RunSaver({"/p", "1234"}), 0);
    EXPECT_EQ(machine.now, 2000u) << "ended when the host went, not before";
    EXPECT_FALSE(SaverForm->Timer1->Enabled()) << "closed as a user closes it";
    EXPECT_EQ(machine.cursorCount, 0);
    // Guards the call of back() below, which is not allowed on an empty vector.
    ASSERT_FALSE(machine.soundCalls.empty());
    EXPECT_EQ(machine.soundCalls.back().image, nullptr);
}

}  // namespace
