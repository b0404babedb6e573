/*
 * Runs the program's startup on the headless machine with small probe windows in place of the real
 * forms, and checks which form a command line creates, the exit status, and where a failure is
 * reported. Each case resets the machine, sets the arguments, and only then builds a TApplication,
 * through which the forms are created. A probe closes itself when activated, so the message loop
 * returns. RunMainBlock is called directly to see a mode's choice or an escaping error, and
 * RunProgram to see what becomes of that error.
 */
#include "app/main_block.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/application.h"
#include "platform/headless/headless.h"
#include "settings/run_mode.h"

namespace {

// A window that closes as soon as it is active, so that the loop ends.
class TStartupProbe : public TForm {
public:
    explicit TStartupProbe(TComponent* owner) : TForm(owner) {}
    // The class info is built once, on first use, with TForm's as its parent, and it publishes
    // FormActivate under that name.
    static const TClassInfo& StaticClassInfo() {
        static const TClassInfo info = TClassBuilder<TStartupProbe>("TStartupProbe", &TForm::StaticClassInfo())
                                           .Method("FormActivate", &TStartupProbe::FormActivate)
                                           .Build();
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    void FormActivate(TObject*) { Close(); }
};

// One command line and what it must lead to. An empty created means that no window may be made,
// which happens in two ways: a second saver steps aside quietly with status 0, and a preview of an
// unknown window ends with status 1.
struct StartupCase {
    std::vector<std::string> arguments;
    // When set, the test plants the saver's mutex before the run, as another running saver would
    // hold it.
    bool saverAlreadyRunning;
    TSaverMode mode;
    std::optional<std::string> created;  // "setup" or "saver"
    int status;
    std::optional<TRect> placement;  // the saver's bounds when it was placed
};

TEST(MainBlock, CreatesTheWindowOfTheModeAndRunsIt) {
    // Only the saver mode gives way to a running saver: /c and /p carry on with the mutex held. A
    // single dash makes -watch an ordinary saver run, unlike --watch, which a later test covers.
    const StartupCase cases[] = {
        {{}, false, smNoArgs, "setup", 0, std::nullopt},
        {{"/c:1234"}, false, smConfigure, "setup", 0, std::nullopt},
        {{"/c"}, true, smConfigure, "setup", 0, std::nullopt},
        {{"/s"}, false, smSaver, "saver", 0, std::nullopt},
        {{"-S"}, true, smSaver, std::nullopt, 0, std::nullopt},
        {{"-watch"}, false, smSaver, "saver", 0, std::nullopt},
        {{"/p", "1234"}, true, smPreview, "saver", 0, TRect{100, 50, 252, 162}},
        {{"/p", "4321"}, false, smPreview, std::nullopt, 1, std::nullopt},
    };
    for (const StartupCase& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.front() + " " + (c.saverAlreadyRunning ? "with" : "without") + " a running saver");
        headless::ResetMachine();
        headless::TheMachine().arguments = c.arguments;
        // The only foreign window on the machine, so /p 4321 finds none. It measures 152 x 112,
        // and the preview must take exactly these bounds.
        headless::TheMachine().foreignWindows[1234] = {100, 50, 252, 162};
        if (c.saverAlreadyRunning) headless::TheMachine().heldMutexes.insert("Screen Saver.Wintrel");
        TApplication application;
        std::optional<std::string> created;
        TStartupProbe* form = nullptr;
        // Both callbacks capture the locals by reference, so they record which one was called and
        // leave the created window in form for the checks after the run.
        const TStartupForms forms{
            [&] {
                created = "setup";
                application.CreateForm(form);
            },
            [&](const TRunOptions& options) -> TForm* {
                created = "saver";
                EXPECT_FALSE(options.Settings.Sound || options.Settings.Speed)
                    << "the classic switches override nothing";
                application.CreateForm(form);
                return form;
            },
        };

        EXPECT_EQ(RunMainBlock(forms), c.status);
        EXPECT_EQ(SaverMode, c.mode);
        EXPECT_EQ(created, c.created);
        EXPECT_EQ(application.Terminated(), c.created.has_value()) << "the loop runs only with a window";
        if (c.placement) {
            EXPECT_EQ(form->BoundsRect(), *c.placement);
            EXPECT_EQ(headless::TheMachine().windows.begin()->second.bounds, *c.placement)
                << "shown where it was placed, never full screen first";
        }
        // The machine still lists the mutex after the run, either because this run claimed it or
        // because the case planted it. So /s alone expects it held, /c:1234 expects it absent, and
        // /c beside a running saver expects it held only because it was planted.
        const bool claimsMutex = c.mode == smSaver && !c.saverAlreadyRunning;
        EXPECT_EQ(headless::TheMachine().heldMutexes.contains("Screen Saver.Wintrel"),
                  claimsMutex || c.saverAlreadyRunning);
        // Only the /p 4321 case has status 1, so a second argument exists to be quoted here.
        if (c.status == 1)
            EXPECT_EQ(headless::TheMachine().startupFailures,
                      std::vector<std::string>{"no window " + c.arguments[1] + " to preview in"});
        else
            EXPECT_TRUE(headless::TheMachine().startupFailures.empty());
        EXPECT_TRUE(headless::TheMachine().messageBoxes.empty());
        EXPECT_FALSE(headless::TheMachine().soundShared) << "a classic run's sound is its own";
    }
}

// RunProgram's forms: the probe window, as the real ones are made.
struct ProbeForms {
    TStartupProbe* form = nullptr;
    // The callbacks capture this, so a ProbeForms must stay where it was built: a copy's callbacks
    // would still write to the first object's form. They also use the global Application, so a
    // TApplication must be alive when they are called.
    TStartupForms forms{
        [this] { Application->CreateForm(form); },
        [this](const TRunOptions&) -> TForm* {
            Application->CreateForm(form);
            return form;
        },
    };
};

TEST(MainBlock, NoDisplayIsOnePlainReportAndStatusOneInEveryMode) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"/s"}, {"/p", "1234"}, {"/c"}, {}}) {
        SCOPED_TRACE(arguments.empty() ? "(none)" : arguments.front());
        headless::ResetMachine();
        headless::TheMachine().arguments = arguments;
        // The preview's window exists, so the /p case can fail only for want of a display.
        headless::TheMachine().foreignWindows[1234] = {100, 50, 252, 162};
        headless::TheMachine().noDisplay = true;
        TApplication application;
        ProbeForms probe;

        EXPECT_EQ(RunProgram(probe.forms), 1);
        EXPECT_EQ(headless::TheMachine().startupFailures, std::vector<std::string>{"cannot open display :0"});
        EXPECT_TRUE(headless::TheMachine().messageBoxes.empty()) << "not the program's error: no Application Error";
        EXPECT_TRUE(headless::TheMachine().windows.empty());
    }
}

// The idle time is counted in seconds and defaults to 600, ten minutes; a trailing s, as in 5s,
// means seconds. The order of --watch and --after does not matter. A bad or absent value ends the
// run with status 1 before any watching starts, which is why watched is then empty.
TEST(MainBlock, TheWatchModeWatchesForItsIdleTimeWithNoWindowAndABadTimeIsOneLine) {
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::optional<uint32_t> watched;
        std::vector<std::string> failures;
    } cases[] = {
        {{"--watch"}, 0, 600, {}},
        {{"--after", "5s", "--watch"}, 0, 5, {}},
        {{"--watch", "--after", "soon"}, 1, std::nullopt,
         {"--after takes minutes (10) or seconds (30s), up to 49 days, not 'soon'"}},
        {{"--watch", "--after"}, 1, std::nullopt,
         {"--after takes minutes (10) or seconds (30s), up to 49 days, and was given none"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        headless::ResetMachine();
        headless::TheMachine().arguments = c.arguments;
        TApplication application;
        ProbeForms probe;

        EXPECT_EQ(RunProgram(probe.forms), c.status);
        EXPECT_EQ(headless::TheMachine().watchedIdleSeconds, c.watched);
        EXPECT_EQ(headless::TheMachine().startupFailures, c.failures);
        EXPECT_TRUE(headless::TheMachine().windows.empty());
        EXPECT_TRUE(headless::TheMachine().heldMutexes.empty()) << "the saver's guard is the saver's";
        EXPECT_TRUE(headless::TheMachine().messageBoxes.empty());
    }
}

// A failure can be reported in two places: expected ones go to startupFailures as plain lines,
// while an exception that nobody expected goes to a message box. The box names the exception's
// class and the module and ends the message with a full stop.
TEST(MainBlock, AnErrorThatEscapesGetsTheLastResortReport) {
    headless::ResetMachine();
    headless::TheMachine().arguments = {"/p", "abc"};
    TApplication application;
    ProbeForms probe;

    EXPECT_EQ(RunProgram(probe.forms), 1);
    ASSERT_EQ(headless::TheMachine().messageBoxes.size(), 1u);
    EXPECT_EQ(headless::TheMachine().messageBoxes[0].caption, "Application Error");
    EXPECT_EQ(headless::TheMachine().messageBoxes[0].text,
              "Exception EConvertError in module wintrel.\n'abc' is not a valid integer value.");
    EXPECT_TRUE(headless::TheMachine().startupFailures.empty());
}

TEST(MainBlock, AGoodRunOfRunProgramEndsWithStatusZeroAndNoReport) {
    headless::ResetMachine();
    headless::TheMachine().arguments = {"/s"};
    TApplication application;
    ProbeForms probe;

    EXPECT_EQ(RunProgram(probe.forms), 0);
    EXPECT_TRUE(headless::TheMachine().messageBoxes.empty());
    EXPECT_TRUE(headless::TheMachine().startupFailures.empty());
}

// RunMainBlock lets the conversion error through, and RunProgram is what turns it into a report.
// The handle must be a separate argument: /P:1234 still selects the preview, but its handle reads
// as empty, just as with /p alone, so both give '' in the message.
TEST(MainBlock, PreviewHandleThatIsNoNumberEscapesAsAConversionError) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"/p"}, {"/p", "abc"}, {"/P:1234"}}) {
        headless::ResetMachine();
        headless::TheMachine().arguments = arguments;
        TApplication application;
        bool created = false;
        const TStartupForms forms{[&] { created = true; }, [&](const TRunOptions&) -> TForm* {
                                      created = true;
                                      return nullptr;
                                  }};
        const std::string text = arguments.size() > 1 ? arguments[1] : "";
        // A normal return from RunMainBlock reaches the failure line, so the test cannot pass
        // without the exception.
        try {
            RunMainBlock(forms);
            ADD_FAILURE() << "no error raised";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
        }
        EXPECT_FALSE(created);
    }
}

}  // namespace
