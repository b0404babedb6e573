/*
 * Drives an application against the headless machine, whose clock is virtual, so input, timer
 * ticks and window state come out the same on each run. The fixture creates a form with two
 * focusable fields and a timer, scripts input for given times and runs the message loop until a Q
 * key closes the form. Handlers append to one shared log, and several tests compare it whole, so
 * the order of calls counts as much as the calls. Input is scripted after the form exists and
 * before the loop starts, since Run keeps going until the form closes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/application.h"
#include "framework/timer.h"
#include "platform/headless/headless.h"

namespace {

// Shared by the fields and the form, so their entries interleave in call order; SetUp empties it
// before each fixture test.
std::vector<std::string> gLog;

// A focusable control that can refuse to let the focus go.
class TProbeField : public TCustomControl {
public:
    explicit TProbeField(TComponent* owner) : TCustomControl(owner) { SetTabStop(true); }
    static const TClassInfo& StaticClassInfo() {
        // The function-local static is built once, on the first call, so RegisterClass and
        // ClassInfo both refer to the same object.
        static const TClassInfo info =
            TClassBuilder<TProbeField>("TProbeField", &TWinControl::StaticClassInfo()).Creatable().Build();
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    void DoEnter() override { gLog.push_back(Name() + " enter"); }
    // Runs while the focus is on its way out. Refusing means calling SetFocus on itself from
    // inside the exit, which cancels the move: the log then shows the exit but no enter, neither
    // for this field nor for the next one.
    void CMExit() override {
        gLog.push_back(Name() + " exit");
        if (refuseExit) SetFocus();
    }
    void KeyDown(uint16_t& key, TShiftState) override { gLog.push_back(Name() + " key " + std::to_string(key)); }
    void MouseDown(TMouseButton, TShiftState, int32_t x, int32_t y) override {
        gLog.push_back(Name() + " mouse " + std::to_string(x) + "," + std::to_string(y));
    }

    bool refuseExit = false;
};

class TProbeForm : public TForm {
public:
    explicit TProbeForm(TComponent* owner) : TForm(owner) {}
    static const TClassInfo& StaticClassInfo() {
        // The strings tie names to members. Field1, Field2 and Timer1 are assigned nowhere in the
        // class itself; creating the form fills them through these entries.
        static const TClassInfo info = TClassBuilder<TProbeForm>("TProbeForm", &TForm::StaticClassInfo())
                                           .Field("Field1", &TProbeForm::Field1)
                                           .Field("Field2", &TProbeForm::Field2)
                                           .Field("Timer1", &TProbeForm::Timer1)
                                           .Method("FormActivate", &TProbeForm::FormActivate)
                                           .Method("FormClose", &TProbeForm::FormClose)
                                           .Method("FormCreate", &TProbeForm::FormCreate)
                                           .Method("FormKeyDown", &TProbeForm::FormKeyDown)
                                           .Method("FormMouseDown", &TProbeForm::FormMouseDown)
                                           .Method("FormMouseMove", &TProbeForm::FormMouseMove)
                                           .Method("FormShow", &TProbeForm::FormShow)
                                           .Method("Timer1Timer", &TProbeForm::Timer1Timer)
                                           .Build();
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // The interval goes into the log first, so the entry is there even when the handler throws.
    // Reading Timer1 needs the timer to be loaded before the create event; the 10 in the log shows
    // that its interval was set by then.
    void FormCreate(TObject*) {
        gLog.push_back("create, timer interval " + std::to_string(Timer1->Interval()));
        if (failCreate) throw EConvertError("'abc' is not a valid integer value");
    }
    void FormShow(TObject*) { gLog.push_back("show"); }
    void FormActivate(TObject*) { gLog.push_back("activate"); }
    // The action comes in by reference with its initial value; an entry of "close?" would mean
    // that it did not start out as caHide.
    void FormClose(TObject*, TCloseAction& action) { gLog.push_back(action == caHide ? "close" : "close?"); }
    // Sees a key before the focused field does. Q closes the form but leaves key as it is, so the
    // field still receives it; Z sets key to 0, which stops it here.
    void FormKeyDown(TObject*, uint16_t& key, TShiftState) {
        gLog.push_back("form key " + std::to_string(key));
        if (key == 'Q') Close();
        if (key == 'Z') key = 0;
    }
    void FormMouseDown(TObject*, TMouseButton, TShiftState, int32_t x, int32_t y) {
        gLog.push_back("form mouse " + std::to_string(x) + "," + std::to_string(y));
    }
    void FormMouseMove(TObject*, TShiftState, int32_t x, int32_t y) {
        gLog.push_back("form move " + std::to_string(x) + "," + std::to_string(y));
    }
    // The time is logged before tickCost moves the clock, so the entry holds the moment the tick
    // began. Advancing the clock imitates a slow handler.
    void Timer1Timer(TObject*) {
        gLog.push_back("tick at " + std::to_string(headless::TheMachine().now));
        headless::TheMachine().now += tickCost;
        if (failTick) throw EConvertError("tick failed");
    }

    // Null until CreateForm has loaded the form, so tests touch these members only afterwards.
    TProbeField* Field1 = nullptr;
    TProbeField* Field2 = nullptr;
    TTimer* Timer1 = nullptr;
    // Static because the create handler runs inside CreateForm, before a test has a form on which
    // to set a flag. SetUp clears it so that one test's failure does not carry over into the next.
    static inline bool failCreate = false;
    bool failTick = false;
    uint64_t tickCost = 0;
};

// The comma expression runs RegisterClass during static initialisation and yields true, so the
// constant exists mainly for the call.
const bool registered = (RegisterClass(TProbeField::StaticClassInfo()), true);

platform::Event Key(uint16_t key, unsigned modifiers = 0) {
    platform::Event event;
    event.Kind = platform::EventKind::KeyDown;
    event.Key = key;
    event.Modifiers = modifiers;
    return event;
}

platform::Event Mouse(platform::EventKind kind, int32_t x, int32_t y) {
    platform::Event event;
    event.Kind = kind;
    event.X = x;
    event.Y = y;
    return event;
}

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(registered);
        headless::ResetMachine();
        gLog.clear();
        TProbeForm::failCreate = false;
    }

    void CreateProbeForm() { application.CreateForm(form); }

    // Input for the form's window (the one Show will create, if not yet shown),
    // delivered at a virtual time.
    void Script(uint64_t at, platform::Event event) {
        // Needs form to be set already. Before Show there is no handle, so the event takes the
        // number the machine will give its next window; that holds as long as no other window is
        // created first.
        event.Window = form->HandleAllocated() ? form->Handle() : headless::TheMachine().nextWindow;
        headless::ScriptInput(at, event);
    }

    TApplication application;
    TProbeForm* form = nullptr;
};

TEST_F(ApplicationTest, FormRunsEndToEndFromItsDefinition) {
    CreateProbeForm();
    // With an interval of 10 the ticks fall at 10, 20 and 30, and the key at 35 ends the loop
    // before the one due at 40.
    form->Timer1->SetEnabled(true);
    Script(35, Key('Q'));
    application.Run();

    EXPECT_EQ(gLog, (std::vector<std::string>{"create, timer interval 10", "show", "Field2 enter", "activate",
                                              "tick at 10", "tick at 20", "tick at 30", "form key 81", "close",
                                              "Field2 key 81"}))
        << "closing in the preview handler lets the key go on to the focused control";
    EXPECT_TRUE(application.Terminated());
    EXPECT_EQ(application.MainForm(), form);
    const headless::Window& window = headless::TheMachine().windows.at(form->Handle());
    // Bounds are in screen coordinates: 210 - 10 by 120 - 20 gives 200 by 100. The presented
    // rectangle below is in window coordinates, so the same size starts at 0,0.
    EXPECT_EQ(window.bounds, (TRect{10, 20, 210, 120}));
    EXPECT_TRUE(window.visible);
    EXPECT_EQ(window.pixels[0], 0x008080u) << "the first repaint fills the form with its colour";
    ASSERT_FALSE(window.presented.empty());
    EXPECT_EQ(window.presented.front(), (TRect{0, 0, 200, 100}));
}

TEST_F(ApplicationTest, InputComesBeforeRepaintsAndRepaintsBeforeTicks) {
    CreateProbeForm();
    form->Timer1->SetEnabled(true);
    form->Show();
    // At 50 the tick due at 10 is late and both keys, scripted for 0, are due at once, so input
    // and a tick are waiting together when the loop starts. Activation is also still pending after
    // Show, which is why it appears in the log although the log is cleared below.
    headless::TheMachine().now = 50;
    form->Invalidate();
    Script(0, Key('A'));
    Script(0, Key('Q'));
    gLog.clear();
    application.Run();
    EXPECT_EQ(gLog, (std::vector<std::string>{"activate", "form key 65", "Field2 key 65", "form key 81", "close",
                                              "Field2 key 81"}))
        << "the quit request comes before the repaint and the overdue tick";
}

TEST_F(ApplicationTest, LateTimerFiresOnceAndCountsFromThen) {
    CreateProbeForm();
    // Each tick takes 35: one starts at 10 and ends at 45, the next runs from 45 to 80, the third
    // from 80 to 115. By then the key scripted for 100 is due, and input goes ahead of another
    // tick.
    form->tickCost = 35;
    form->Timer1->SetEnabled(true);
    Script(100, Key('Q'));
    application.Run();
    std::vector<std::string> ticks;
    for (const std::string& line : gLog)
        if (line.starts_with("tick")) ticks.push_back(line);
    EXPECT_EQ(ticks, (std::vector<std::string>{"tick at 10", "tick at 45", "tick at 80"}))
        << "the tick due at 20 comes once, at 45, and the next one counts from there";
}

TEST_F(ApplicationTest, TabMovesTheFocusBeforeAnyKeyHandlerSeesIt) {
    CreateProbeForm();
    // Field2 has the focus first, so Tab goes to Field1 and Shift+Tab back to Field2. Neither
    // leaves a "form key" entry, because the focus move uses the key up before the form's preview.
    Script(1, Key(VK_TAB));
    Script(2, Key(VK_TAB, kShiftKey));
    Script(3, Key('Z'));
    Script(4, Key('Q'));
    application.Run();
    EXPECT_EQ(gLog, (std::vector<std::string>{"create, timer interval 10", "show", "Field2 enter", "activate",
                                              "Field2 exit", "Field1 enter", "Field1 exit", "Field2 enter",
                                              "form key 90", "form key 81", "close", "Field2 key 81"}))
        << "a key the preview zeroes goes no further";
}

TEST_F(ApplicationTest, ExitCheckCanKeepTheFocus) {
    CreateProbeForm();
    form->Show();
    form->Field2->refuseExit = true;
    // Drops the entries from Show, which had already focused Field2, so that only the effect of
    // SelectNext is compared.
    gLog.clear();
    form->SelectNext(true);
    EXPECT_EQ(form->FocusedControl(), form->Field2);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Field2 exit"}));
    form->Field2->refuseExit = false;
    form->SelectNext(true);
    EXPECT_EQ(form->FocusedControl(), form->Field1);
}

TEST_F(ApplicationTest, MouseGoesToTheControlUnderItOrToTheCapture) {
    CreateProbeForm();
    // Field2 reports this press as 5,5, so its top left corner lies at 10,40 in the form. The
    // press at 150,50 meets no field and goes to the form in the form's own coordinates.
    Script(1, Mouse(platform::EventKind::MouseDown, 15, 45));
    Script(2, Mouse(platform::EventKind::MouseDown, 150, 50));
    Script(3, Mouse(platform::EventKind::MouseMove, 16, 46));
    Script(5, Key('Q'));
    // Replaces FormActivate, so no "activate" entry appears. The check for time 2 skips the
    // activation that comes with Show and takes the capture just before the move at 3. That move,
    // at 16,46, is over Field2 but goes to the form because of the capture.
    form->OnActivate = [this](TObject*) {
        if (headless::TheMachine().now == 2) SetCaptureControl(form);
    };
    headless::ScriptInput(2, [] {
        platform::Event activate;
        activate.Kind = platform::EventKind::Activate;
        activate.Window = headless::TheMachine().nextWindow;
        return activate;
    }());
    application.Run();
    EXPECT_EQ(gLog, (std::vector<std::string>{"create, timer interval 10", "show", "Field2 enter", "Field2 mouse 5,5",
                                              "form mouse 150,50", "form move 16,46", "form key 81", "close",
                                              "Field2 key 81"}));
    EXPECT_EQ(headless::TheMachine().capture, form->Handle());
}

TEST_F(ApplicationTest, HandlerErrorsAreReportedAndTheWorkGoesOn) {
    TProbeForm::failCreate = true;
    CreateProbeForm();
    ASSERT_EQ(application.MainForm(), form) << "creation goes on after the report";
    form->failTick = true;
    form->Timer1->SetEnabled(true);
    // Ticks at 10 and 20 both throw before this key arrives; with the create error that makes
    // three boxes. Each box shows the message with a full stop added.
    Script(25, Key('Q'));
    application.Run();
    const std::vector<headless::MessageBoxCall> expected = {
        {"'abc' is not a valid integer value.", "wintrel"}, {"tick failed.", "wintrel"}, {"tick failed.", "wintrel"}};
    EXPECT_TRUE(application.Terminated()) << "the loop went on to the closing key";
    ASSERT_EQ(headless::TheMachine().messageBoxes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(headless::TheMachine().messageBoxes[i].text, expected[i].text);
        EXPECT_EQ(headless::TheMachine().messageBoxes[i].caption, expected[i].caption);
    }
}

TEST_F(ApplicationTest, OnExceptionTakesHandlerErrorsInPlaceOfTheBox) {
    std::vector<std::string> reported;
    // Installed before the form is created, so that the create error comes here too. The handler
    // gets the message without the full stop that the box adds, and one tick, at 10, fails before
    // the key at 15.
    application.OnException = [&](TObject* sender, const Exception& error) {
        EXPECT_EQ(sender, &application);
        reported.push_back(error.Message());
    };
    TProbeForm::failCreate = true;
    CreateProbeForm();
    form->failTick = true;
    form->Timer1->SetEnabled(true);
    Script(15, Key('Q'));
    application.Run();
    EXPECT_EQ(reported, (std::vector<std::string>{"'abc' is not a valid integer value", "tick failed"}));
    EXPECT_TRUE(headless::TheMachine().messageBoxes.empty());
}

TEST_F(ApplicationTest, TimerTicksOnlyWhenEnabledWithIntervalAndHandler) {
    TTimer timer(nullptr);
    std::vector<uint64_t> ticks;
    // Interval 0 is set before the handler, so the missing deadline below comes from the interval
    // alone. Later the interval is 5 and only the disabled state holds the timer back; enabling it
    // at time 0 gives a deadline of 5.
    timer.SetInterval(0);
    timer.SetOnTimer([&](TObject*) { ticks.push_back(headless::TheMachine().now); });
    EXPECT_FALSE(headless::TheMachine().queue.NextDeadline()) << "interval 0 never ticks";
    timer.SetInterval(5);
    timer.SetEnabled(false);
    EXPECT_FALSE(headless::TheMachine().queue.NextDeadline());
    timer.SetEnabled(true);
    EXPECT_EQ(headless::TheMachine().queue.NextDeadline(), 5u);

    TTimer refused(nullptr);
    refused.SetOnTimer([](TObject*) {});
    // Refusal starts after the handler is set, so the error comes from SetInterval asking the
    // machine for a timer again.
    headless::TheMachine().timersRefused = true;
    try {
        refused.SetInterval(7);
        FAIL() << "no error raised";
    } catch (const EOutOfResources& error) {
        EXPECT_EQ(error.Message(), "Not enough timers available");
    }
}

TEST(LastResort, NamesTheErrorClassAndExitsWithOne) {
    // This test does without the fixture and so resets the machine itself, otherwise boxes from
    // earlier tests could spoil the count.
    headless::ResetMachine();
    EXPECT_EQ(ShowLastResortError(EConvertError("'abc' is not a valid integer value")), 1);
    ASSERT_EQ(headless::TheMachine().messageBoxes.size(), 1u);
    EXPECT_EQ(headless::TheMachine().messageBoxes[0].caption, "Application Error");
    EXPECT_EQ(headless::TheMachine().messageBoxes[0].text,
              "Exception EConvertError in module wintrel.\n'abc' is not a valid integer value.");
}

}  // namespace
