/*
 * Runs the setup dialog from start to finish on the headless machine: a CONTROL.INI text goes in,
 * keys and clicks are sent as platform events, and the file and the program's end are checked.
 * Open builds a new application and the global SetupForm for each case, and the helpers address
 * whatever form is current. Sending events through the application rather than calling the
 * controls brings in the handling of Tab, Enter and Escape and the focus rules, on which the
 * written result depends.
 */
#include "setup/setup.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/application.h"
#include "platform/headless/headless.h"
#include "tests/typed_keys.h"

namespace {

// The dialog as the configure run shows it, over a scripted settings file.
class SetupFormTest : public ::testing::Test {
public:
    // The file has to be in place before the form is made, as the dialog has taken its settings
    // from it by the time Open returns. The old application goes before the machine is reset, and
    // its form goes with it, so no pointer to a control may be kept across calls.
    void Open(const std::optional<std::string>& file) {
        application.reset();
        headless::ResetMachine();
        if (file) Files()["CONTROL.INI"] = *file;
        application = std::make_unique<TApplication>();
        application->CreateForm(SetupForm);
        SetupForm->Show();
    }

    static std::map<std::string, std::string>& Files() { return headless::TheMachine().profileFiles; }
    // Keeps a missing file apart from an empty one, so a test can tell that showing the dialog did
    // not create it.
    std::optional<std::string> File() const {
        auto found = Files().find("CONTROL.INI");
        return found == Files().end() ? std::nullopt : std::optional(found->second);
    }

    // Fills in the window, so callers set only the kind and what that kind needs.
    void Send(platform::Event event) {
        event.Window = SetupForm->Handle();
        application->DispatchEvent(event);
    }

    void Press(uint16_t key, char typed, unsigned shift = 0) { PressKey(*application, SetupForm->Handle(), key, typed, shift); }

    void Type(const std::string& text) { TypeText(*application, SetupForm->Handle(), text); }

    // The focus event comes before the click, as with a mouse, so the control being left can run
    // its exit check first.
    void Click(const TControl* control) {
        for (platform::EventKind kind : {platform::EventKind::PeerFocus, platform::EventKind::PeerClick}) {
            platform::Event event;
            event.Kind = kind;
            event.Peer = control->Peer();
            Send(event);
        }
    }

    // Tabs from OK to the edit and empties it with backspaces.
    void EnterEdit() {
        // The second Tab lands on the check box and the third on the edit.
        for (int i = 0; i < 3; ++i) Press(VK_TAB, '\t');
        // A failed ASSERT in a helper leaves only the helper, and the test that called it carries
        // on.
        ASSERT_EQ(SetupForm->FocusedControl(), SetupForm->LongEdit1);
        // Two backspaces are enough, as the texts shown where this helper is used, 10 and 7, have
        // no more than two characters.
        Press(VK_BACK, '\b');
        Press(VK_BACK, '\b');
    }

    std::unique_ptr<TApplication> application;
};

// Stored text passes through the edit's range of 0 to 50, so 99 shows as 50, -5 as 0 and 007 as 7;
// text that is no number shows as ERR. Without a Sound key the box is off, as the dialog's default
// differs from the saver's.
TEST_F(SetupFormTest, ShowsTheStoredSettings) {
    const struct {
        std::optional<std::string> file;
        bool sound;
        std::string shown;
    } cases[] = {
        {std::nullopt, false, "10"},
        {"[other]\nSpeed=3\n", false, "10"},
        {"[wintrel]\nSound=1\nSpeed=99\n", true, "50"},
        {"[wintrel]\nSound=0\nSpeed=-5\n", false, "0"},
        {"[wintrel]\nSpeed=007\n", false, "7"},
        {"[wintrel]\nSpeed=0\n", false, "0"},
        {"[wintrel]\nSpeed=\n", false, "ERR"},
        {"[wintrel]\nSpeed=ERR\n", false, "ERR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.value_or("(no file)"));
        Open(c.file);
        EXPECT_EQ(SetupForm->CheckBox4->Checked(), c.sound);
        EXPECT_EQ(SetupForm->LongEdit1->AsText(), c.shown);
        // Checks the text the platform control holds as well as the form's own.
        EXPECT_EQ(headless::TheMachine().peers.at(SetupForm->LongEdit1->Peer()).text, c.shown);
        EXPECT_EQ(SetupForm->FocusedControl(), SetupForm->Ok);
        EXPECT_EQ(File(), c.file) << "showing writes nothing";
    }
    Open("[wintrel]\nSpeed=ERR\n");
    EXPECT_EQ(SetupForm->LongEdit1->Value(), 10) << "the stored definition's number stays";
}

TEST_F(SetupFormTest, TheDefinitionLaysOutTheDialog) {
    Open(std::nullopt);
    const headless::Window& window = headless::TheMachine().windows.at(SetupForm->Handle());
    EXPECT_EQ(window.caption, "Setup");
    EXPECT_EQ(window.border, platform::BorderKind::Dialog);
    // The dialog is 310 by 135, so its left is (1024 - 310) / 2 = 357 and its top is (768 - 135) /
    // 2 = 316.5, cut to 316.
    EXPECT_EQ(window.bounds, (TRect{357, 316, 667, 451})) << "centred on the 1024 x 768 screen";
    EXPECT_EQ(SetupForm->LongEdit1->BoundsRect(), (TRect{32, 80, 68, 102}));
    EXPECT_EQ(SetupForm->LongEdit1->MaxLength(), 2);
    EXPECT_EQ(SetupForm->LongEdit1->MinValue(), 0);
    EXPECT_EQ(SetupForm->LongEdit1->MaxValue(), 50);
    EXPECT_EQ(SetupForm->Label1->Caption(), "Wintrel Screen Saver, by Quorvane.");
    EXPECT_EQ(SetupForm->Label1->Font()->Color(), clNavy);
    EXPECT_EQ(SetupForm->CheckBox4->Caption(), "Turn Sound On");
    EXPECT_EQ(SetupForm->Label2->Caption(), "Reindeer Speed");
    EXPECT_TRUE(SetupForm->Ok->Default());
    EXPECT_TRUE(SetupForm->Cancel->Cancel());
    EXPECT_EQ(SetupForm->Ok->ModalResult(), 1);
    EXPECT_EQ(SetupForm->Cancel->ModalResult(), 2);
}

// OK writes the text of the edit, not its number, which is why ERR and a lone minus reach the
// file. Pressing Enter does not move the focus, so the exit check is skipped and a typed 99 is
// written as it is, while a stored 99 was already cut to 50 on showing.
TEST_F(SetupFormTest, OkWritesWhatTheDialogShows) {
    const struct {
        const char* what;
        std::optional<std::string> file;
        std::function<void(SetupFormTest&)> act;
        std::string written;
    } cases[] = {
        {"no file, OK at once", std::nullopt, [](SetupFormTest& t) { t.Press(VK_RETURN, '\r'); },
         "[wintrel]\nSound=0\nSpeed=10\n"},
        {"stored 99", "[wintrel]\nSound=1\nSpeed=99\n", [](SetupFormTest& t) { t.Click(SetupForm->Ok); },
         "[wintrel]\nSound=1\nSpeed=50\n"},
        {"ERR round trip", "[wintrel]\nSpeed=ERR\n", [](SetupFormTest& t) { t.Press(VK_RETURN, '\r'); },
         "[wintrel]\nSpeed=ERR\nSound=0\n"},
        {"typed 99 and Enter: unchecked", std::nullopt,
         [](SetupFormTest& t) {
             t.EnterEdit();
             t.Type("99");
             t.Press(VK_RETURN, '\r');
         },
         "[wintrel]\nSound=0\nSpeed=99\n"},
        {"typed 99, Tab, Enter: checked", std::nullopt,
         [](SetupFormTest& t) {
             t.EnterEdit();
             t.Type("99");
             // Tab tries to leave the edit, so the check runs: 99 becomes 50 with one beep and the
             // focus stays. Enter then writes the corrected 50.
             t.Press(VK_TAB, '\t');
             EXPECT_EQ(SetupForm->FocusedControl(), SetupForm->LongEdit1);
             EXPECT_EQ(headless::TheMachine().beeps, 1);
             t.Press(VK_RETURN, '\r');
         },
         "[wintrel]\nSound=0\nSpeed=50\n"},
        {"a lone minus", std::nullopt,
         [](SetupFormTest& t) {
             t.EnterEdit();
             t.Type("-");
             t.Press(VK_RETURN, '\r');
         },
         "[wintrel]\nSound=0\nSpeed=-\n"},
        {"box ticked, three digits cut at two", std::nullopt,
         [](SetupFormTest& t) {
             t.Press(VK_TAB, '\t');
             t.Press(VK_TAB, '\t');
             t.Press(VK_SPACE, ' ');
             t.Press(VK_TAB, '\t');
             t.Press(VK_BACK, '\b');
             t.Press(VK_BACK, '\b');
             // The x is dropped by the key filter, 3 and 0 fill the two places, and 5 no longer
             // fits.
             t.Type("x305");
             t.Press(VK_RETURN, '\r');
         },
         "[wintrel]\nSound=1\nSpeed=30\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.file);
        c.act(*this);
        EXPECT_EQ(File(), c.written);
        EXPECT_TRUE(application->Terminated()) << "closing the dialog ends the program";
    }
}

TEST_F(SetupFormTest, CancelEscapeAndTheTitleBarLeaveTheFileAlone) {
    // The spacing, CRLF line ends and comment make the comparison strict: a write that only tidied
    // the text would fail it too.
    const std::string stored = "; mine\r\n[Wintrel]\r\nSound = 1\r\nSpeed=  7 \r\n[x]\r\n";
    const struct {
        const char* what;
        std::function<void(SetupFormTest&)> act;
    } cases[] = {
        {"Cancel", [](SetupFormTest& t) { t.Click(SetupForm->Cancel); }},
        {"Escape in the edit",
         [](SetupFormTest& t) {
             t.EnterEdit();
             t.Type("42");
             // Escape acts as the Cancel button even while the edit has the focus, so the typed 42
             // is dropped.
             t.Press(VK_ESCAPE, '\x1b');
         }},
        {"title bar",
         [](SetupFormTest& t) {
             platform::Event close;
             close.Kind = platform::EventKind::CloseRequest;
             t.Send(close);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(stored);
        c.act(*this);
        EXPECT_EQ(File(), stored);
        EXPECT_TRUE(application->Terminated());
    }
}

// The speed field's filter judges typed characters only: the caret keys and
// Delete type none, go to the field's own handling and never beep; what would
// paste stays out.
TEST_F(SetupFormTest, CaretKeysAndDeletePassTheFilterByAndNeverBeep) {
    Open(std::nullopt);
    EnterEdit();
    Type("25");
    // Returns a copy of the list as it is at the time of the call, so it has to be called again
    // after further keys.
    const auto pressed = [&] { return headless::TheMachine().peers.at(SetupForm->LongEdit1->Peer()).pressedKeys; };

    Press(VK_LEFT, 0);
    Press(VK_LEFT, 0, kShiftKey);
    Press(VK_HOME, 0, kShiftKey | kCtrlKey);
    Press(VK_END, 0);
    Press(VK_DELETE, 0);
    Press(VK_DELETE, 0, kCtrlKey);
    // The digits and backspaces sent earlier are not in this list; it holds the keys that type no
    // character, in order and with their modifiers.
    EXPECT_EQ(pressed(), (std::vector<headless::PeerKey>{{VK_LEFT, 0},
                                                          {VK_LEFT, kShiftKey},
                                                          {VK_HOME, kShiftKey | kCtrlKey},
                                                          {VK_END, 0},
                                                          {VK_DELETE, 0},
                                                          {VK_DELETE, kCtrlKey}}));
    EXPECT_EQ(headless::TheMachine().beeps, 0);

    Press(VK_INSERT, 0, kShiftKey);
    Press(VK_DELETE, 0, kShiftKey);
    EXPECT_EQ(pressed().size(), 6u) << "Shift+Insert and Shift+Delete are not passed on";
    EXPECT_EQ(headless::TheMachine().beeps, 0);

    // With Ctrl the letters type the control characters 22, 3 and 24, which are neither digit,
    // minus nor backspace, so the filter stops them.
    Press('V', 22, kCtrlKey);
    Press('C', 3, kCtrlKey);
    Press('X', 24, kCtrlKey);
    EXPECT_EQ(headless::TheMachine().beeps, 3) << "the clipboard's control characters are dropped with a beep";
    EXPECT_EQ(pressed().size(), 6u);
    EXPECT_EQ(SetupForm->LongEdit1->AsText(), "25");

    Press(VK_RETURN, '\r');
    EXPECT_EQ(File(), "[wintrel]\nSound=0\nSpeed=25\n");
}

TEST_F(SetupFormTest, AFailedWriteIsReportedAndTheDialogStays) {
    Open(std::nullopt);
    headless::TheMachine().profileWritesFail = true;
    Press(VK_RETURN, '\r');
    ASSERT_EQ(headless::TheMachine().messageBoxes.size(), 1u);
    // The exception's own text has no full stop at its end; the one here is added on the way to
    // the message box.
    EXPECT_EQ(headless::TheMachine().messageBoxes[0].text, "Unable to write to CONTROL.INI.");
    // A failed write must not end the program as a successful one does, so the user can still try
    // again or cancel.
    EXPECT_FALSE(application->Terminated());
}

}  // namespace
