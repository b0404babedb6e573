/*
 * Drives a dialog form and its controls on a headless machine and checks that the framework's own
 * state, the native counterparts and the order of handler calls agree. A fixture builds a new
 * application and form for each test; the tests then call setters or send key, focus and click
 * events through the application's dispatcher. Results are read from the controls, from the peer
 * and window records of the machine, and from one shared log that the form's handlers and the
 * probe field append to. Since that log gathers everything, tests clear it after their setup so
 * that it holds just the step under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/application.h"
#include "framework/buttons.h"
#include "framework/check_box.h"
#include "framework/definition_reader.h"
#include "framework/definition_writer.h"
#include "framework/group_box.h"
#include "framework/label.h"
#include "framework/memo.h"
#include "platform/headless/headless.h"
#include "tests/typed_keys.h"

namespace {

using platform::PeerCheckState;
using platform::PeerKind;

// Shared by the handlers, which have no other way to report to the test. The order of the entries
// matters: most checks compare the whole vector, so an extra or repeated call fails as surely as a
// lost one.
std::vector<std::string> gLog;

// A one-line field set up like the dialog's number field, whose exit check can
// refuse to let the focus go, or fail.
class TProbeEdit : public TCustomMemo {
public:
    // With returns unwanted, Enter is left to the dialog's default button; one case of the Enter
    // and Escape test turns the setting on and then sees the key arrive in the field.
    explicit TProbeEdit(TComponent* owner) : TCustomMemo(owner) {
        SetAlignment(taRightJustify);
        SetWantReturns(false);
        SetWordWrap(false);
    }
    static const TClassInfo& StaticClassInfo() {
        static const TClassInfo info =
            TClassBuilder<TProbeEdit>("TProbeEdit", &TCustomMemo::StaticClassInfo()).Creatable().Build();
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // Has three outcomes. A failure throws before the base call, so OnExit does not run; with
    // neither flag set the base call runs and OnExit follows; a refusal skips the base call,
    // selects the text, takes the focus back and beeps once. If both flags are set, failing wins,
    // as it is tested first.
    void CMExit() override {
        gLog.push_back("Edit1 exit check");
        if (failExit) throw EConvertError("'' is not a valid integer value");
        if (!rejectExit) return TCustomMemo::CMExit();
        SelectAll();
        // Asking for the focus in the middle of the exit is what calls off the move. Without it
        // the refusal would merely skip OnExit.
        SetFocus();
        platform::Beep();
    }

    // Both flags are read at each exit, so a test can switch them between two key presses without
    // building the dialog again.
    bool rejectExit = false;
    bool failExit = false;
};

class TDialogForm : public TForm {
public:
    explicit TDialogForm(TComponent* owner) : TForm(owner) {}
    static const TClassInfo& StaticClassInfo() {
        // Ties names to members, which is how the control pointers get filled when a definition is
        // read: no code here assigns them. A control or handler added to the dialog needs its
        // entry here as well as its member.
        static const TClassInfo info = TClassBuilder<TDialogForm>("TDialogForm", &TForm::StaticClassInfo())
                                           .Field("Ok", &TDialogForm::Ok)
                                           .Field("Cancel", &TDialogForm::Cancel)
                                           .Field("GroupBox1", &TDialogForm::GroupBox1)
                                           .Field("Label3", &TDialogForm::Label3)
                                           .Field("Label1", &TDialogForm::Label1)
                                           .Field("Label2", &TDialogForm::Label2)
                                           .Field("CheckBox4", &TDialogForm::CheckBox4)
                                           .Field("Edit1", &TDialogForm::Edit1)
                                           .Method("OkClick", &TDialogForm::OkClick)
                                           .Method("CancelClick", &TDialogForm::CancelClick)
                                           .Method("CheckBox4Click", &TDialogForm::CheckBox4Click)
                                           .Method("Edit1Change", &TDialogForm::Edit1Change)
                                           .Method("Edit1Exit", &TDialogForm::Edit1Exit)
                                           .Method("Edit1KeyPress", &TDialogForm::Edit1KeyPress)
                                           .Build();
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    void OkClick(TObject*) { gLog.push_back("OkClick"); }
    void CancelClick(TObject*) { gLog.push_back("CancelClick"); }
    void CheckBox4Click(TObject*) { gLog.push_back("CheckBox4Click"); }
    // Logs the text as it stands after the change, so setting "17" gives "Edit1Change 17".
    void Edit1Change(TObject*) { gLog.push_back("Edit1Change " + Edit1->Text()); }
    void Edit1Exit(TObject*) { gLog.push_back("Edit1 OnExit"); }
    void Edit1KeyPress(TObject*, char& key) {
        // The char is converted to a number, so the log shows codes: 'a' is logged as 97 and
        // backspace as 8. The entry is written before the key may be dropped, so a swallowed x is
        // still logged.
        gLog.push_back("Edit1KeyPress " + std::to_string(key));
        // A zeroed key goes no further: typing "1x2" leaves "12" in the field.
        if (key == 'x') key = 0;
    }

    // Null until a definition is read into the form. Tests that delete a control mostly swap its
    // pointer for null first, so that the form is not left with a stale one while the destructor
    // runs.
    TBitBtn* Ok = nullptr;
    TBitBtn* Cancel = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TCheckBox* CheckBox4 = nullptr;
    TProbeEdit* Edit1 = nullptr;
};

// Runs during static initialization, ahead of the tests, because the definition reader has to know
// the class before it can create Edit1. The comma expression turns the registration call into a
// value that SetUp can check.
const bool registered = (RegisterClass(TProbeEdit::StaticClassInfo()), true);

// The font the counterparts are expected to carry at first; the title label differs from it in
// colour alone.
const platform::PeerFont kDialogFont{"MS Sans Serif", -11, 0x000000, false};

class DialogControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(registered);
        Open();
    }

    // A fresh machine and application with the dialog created, not yet shown.
    void Open() {
        // The old application goes first, because destroying it removes the counterparts of its
        // controls, and that needs the machine they were made on. From here until CreateForm sets
        // it again, form points to a destroyed object.
        application.reset();
        headless::ResetMachine();
        gLog.clear();
        application = std::make_unique<TApplication>();
        // Stores the new form in the fixture's pointer, while the application keeps ownership.
        // Pointers and handles taken before a call to Open are therefore void after it.
        application->CreateForm(form);
    }

    // at() throws for a control that has no counterpart, where operator[] would quietly add an
    // empty one. Fetch the record anew after each change, since a counterpart can be replaced
    // under a new handle.
    static const headless::Peer& PeerOf(const TControl* control) {
        return headless::TheMachine().peers.at(control->Peer());
    }
    headless::Window& Window() const { return headless::TheMachine().windows.at(form->Handle()); }

    // Takes the event by value so that the window can be filled in here; callers set just the kind
    // and what belongs to it.
    void Send(platform::Event event) {
        event.Window = form->Handle();
        application->DispatchEvent(event);
    }

    // Pass 0 as typed for a key that produces no character, such as an arrow or Delete.
    void Press(uint16_t key, char typed, unsigned shift = 0) {
        PressKey(*application, form->Handle(), key, typed, shift);
    }

    void Type(const std::string& text) { TypeText(*application, form->Handle(), text); }

    // A mouse press on a control: as some toolkits do, the press moves the
    // native focus at once; then it asks for the focus, then clicks.
    void ClickOn(const TControl* control) {
        // Set behind the framework's back, so when a control refuses to give up the focus, the
        // framework must move the native focus back itself. Tests that compare focusedPeer after a
        // click rely on this.
        Window().focusedPeer = control->Peer();
        // The click is sent even when the focus request was refused, so it is up to the framework
        // to ignore it.
        for (platform::EventKind kind : {platform::EventKind::PeerFocus, platform::EventKind::PeerClick}) {
            platform::Event event;
            event.Kind = kind;
            event.Peer = control->Peer();
            Send(event);
        }
    }

    std::unique_ptr<TApplication> application;
    TDialogForm* form = nullptr;
};

// The setters run while no counterpart exists, so the values have to be kept in the controls and
// handed over when Show creates the counterparts.
TEST_F(DialogControlsTest, CounterpartsAppearWhenShownWithWhatWasSetBefore) {
    EXPECT_TRUE(headless::TheMachine().peers.empty()) << "no window yet, so no counterparts";
    form->Edit1->SetText("42");
    form->CheckBox4->SetState(cbGrayed);
    form->Label2->SetCaption("Speed");
    form->Cancel->SetEnabled(false);
    form->Label3->SetVisible(false);
    form->Show();

    struct Expected {
        const TControl* control;
        PeerKind kind;
        const TControl* container;  // null: the window
        TRect bounds;
        std::string text;
        bool visible;
        bool enabled;
        uint32_t fontColor;
    };
    // Bounds are left, top, right and bottom, measured from the container. The group box runs from
    // 8 to 217 and is 209 wide, so the title label from 2 to 207 leaves 2 on either side. Label3
    // is hidden yet still has a counterpart, marked invisible.
    const Expected expected[] = {
        {form->Ok, PeerKind::DefaultButton, nullptr, {229, 30, 299, 62}, "OK", true, true, 0},
        {form->Cancel, PeerKind::Button, nullptr, {229, 66, 299, 98}, "Cancel", true, false, 0},
        {form->GroupBox1, PeerKind::GroupBox, nullptr, {8, 9, 217, 121}, "", true, true, 0},
        {form->Label3, PeerKind::Label, form->GroupBox1, {184, 16, 187, 29}, "", false, true, 0},
        {form->Label1, PeerKind::Label, form->GroupBox1, {2, 15, 207, 41}, "Wintrel Screen Saver, by Quorvane.", true,
         true, 0x000080},
        {form->Label2, PeerKind::Label, form->GroupBox1, {73, 84, 150, 97}, "Speed", true, true, 0},
        {form->CheckBox4, PeerKind::CheckBox, form->GroupBox1, {54, 56, 155, 73}, "Turn Sound On", true, true, 0},
        {form->Edit1, PeerKind::Edit, form->GroupBox1, {32, 80, 68, 102}, "42", true, true, 0},
    };
    // Catches counterparts beyond those in the table, which the loop alone would miss.
    EXPECT_EQ(headless::TheMachine().peers.size(), std::size(expected));
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.control->Name());
        // Stops the test here, as a zero handle would make the lookup below throw.
        ASSERT_NE(e.control->Peer(), 0u);
        const headless::Peer& peer = PeerOf(e.control);
        EXPECT_EQ(peer.window, form->Handle());
        EXPECT_EQ(peer.kind, e.kind);
        EXPECT_EQ(peer.parent, e.container != nullptr ? e.container->Peer() : 0u);
        EXPECT_EQ(peer.bounds, e.bounds);
        EXPECT_EQ(peer.text, e.text);
        EXPECT_EQ(peer.visible, e.visible);
        EXPECT_EQ(peer.enabled, e.enabled);
        platform::PeerFont font = kDialogFont;
        font.Color = e.fontColor;
        EXPECT_EQ(peer.font, font);
    }
    EXPECT_EQ(PeerOf(form->Label1).alignment, platform::PeerAlignment::Center);
    EXPECT_TRUE(PeerOf(form->Label1).wordWrap);
    EXPECT_EQ(PeerOf(form->Edit1).alignment, platform::PeerAlignment::Right);
    EXPECT_FALSE(PeerOf(form->Edit1).wordWrap);
    EXPECT_EQ(PeerOf(form->Edit1).maxLength, 2);
    EXPECT_EQ(PeerOf(form->CheckBox4).checkState, PeerCheckState::Grayed);
    EXPECT_EQ(Window().focusedPeer, form->Ok->Peer()) << "the focus starts on the active control";
}

TEST_F(DialogControlsTest, ChangesAfterShowingReachTheCounterparts) {
    form->Show();
    form->Edit1->SetText("17");
    form->Edit1->SetMaxLength(3);
    form->Edit1->SetAlignment(taCenter);
    form->Label2->SetCaption("Speed");
    form->Label2->SetAlignment(taRightJustify);
    form->Label2->SetWordWrap(true);
    form->Ok->SetCaption("Save");
    form->GroupBox1->SetCaption("Options");
    form->CheckBox4->SetCaption("Sound");
    // The box starts out checked, so this is a real change of state and logs a click.
    form->CheckBox4->SetChecked(false);
    // SetBounds takes left, top, width and height, while the counterpart stores edges: 60 + 90
    // gives right 150 and 50 + 20 gives bottom 70.
    form->CheckBox4->SetBounds(60, 50, 90, 20);
    form->Cancel->SetVisible(false);
    form->Label3->SetEnabled(false);
    // Moving keeps the width of 209, so the right edge goes from 217 to 229.
    form->GroupBox1->SetLeft(20);

    EXPECT_EQ(PeerOf(form->Edit1).text, "17");
    EXPECT_EQ(PeerOf(form->Edit1).maxLength, 3);
    EXPECT_EQ(PeerOf(form->Edit1).alignment, platform::PeerAlignment::Center);
    EXPECT_EQ(PeerOf(form->Label2).text, "Speed");
    EXPECT_EQ(PeerOf(form->Label2).alignment, platform::PeerAlignment::Right);
    EXPECT_TRUE(PeerOf(form->Label2).wordWrap);
    EXPECT_EQ(PeerOf(form->Ok).text, "Save");
    EXPECT_EQ(PeerOf(form->GroupBox1).text, "Options");
    EXPECT_EQ(PeerOf(form->CheckBox4).text, "Sound");
    EXPECT_EQ(PeerOf(form->CheckBox4).checkState, PeerCheckState::Unchecked);
    EXPECT_EQ(PeerOf(form->CheckBox4).bounds, (TRect{60, 50, 150, 70}));
    EXPECT_FALSE(PeerOf(form->Cancel).visible);
    EXPECT_FALSE(PeerOf(form->Label3).enabled);
    EXPECT_EQ(PeerOf(form->GroupBox1).bounds, (TRect{20, 9, 229, 121}));
    EXPECT_EQ(PeerOf(form->Edit1).bounds, (TRect{32, 80, 68, 102})) << "children lie in the group box, which moved";
    EXPECT_EQ(gLog, (std::vector<std::string>{"Edit1Change 17", "CheckBox4Click"}))
        << "like the classic check box, a change in code counts as a click";
}

// The kind of a counterpart changes by replacement: the old handle disappears and a new
// counterpart takes over the text, the bounds and the focus. Code that keeps a handle across
// SetDefault would hold a dead one.
TEST_F(DialogControlsTest, DefaultButtonIsDrawnAsItsOwnKind) {
    form->Show();
    const platform::PeerHandle oldOk = form->Ok->Peer();
    form->Ok->SetDefault(false);
    form->Cancel->SetDefault(true);

    EXPECT_FALSE(headless::TheMachine().peers.contains(oldOk));
    EXPECT_EQ(PeerOf(form->Ok).kind, PeerKind::Button);
    EXPECT_EQ(PeerOf(form->Cancel).kind, PeerKind::DefaultButton);
    EXPECT_EQ(PeerOf(form->Ok).text, "OK");
    EXPECT_EQ(PeerOf(form->Ok).bounds, (TRect{229, 30, 299, 62}));
    // Still eight, so each replaced button took its old counterpart away.
    EXPECT_EQ(headless::TheMachine().peers.size(), 8u);
    EXPECT_EQ(Window().focusedPeer, form->Ok->Peer()) << "the focused button keeps the focus when redrawn";
}

TEST_F(DialogControlsTest, EnterEscapeAndSpaceGoToTheDialogButtons) {
    const auto focusEdit = [](TDialogForm& f) { f.Edit1->SetFocus(); };
    struct Case {
        const char* what;
        std::function<void(TDialogForm&)> prepare;
        uint16_t key;
        char typed;
        std::vector<std::string> log;
    };
    // The first group of cases ends in a button's click; in the last three no button takes the
    // key, so it reaches the field's key handler as character 13 or 27.
    const Case cases[] = {
        {"Enter in the edit", focusEdit, VK_RETURN, '\r', {"OkClick"}},
        {"Escape in the edit", focusEdit, VK_ESCAPE, 27, {"CancelClick"}},
        {"Enter on the check box", [](TDialogForm& f) { f.CheckBox4->SetFocus(); }, VK_RETURN, '\r', {"OkClick"}},
        {"Enter on the focused cancel button", [](TDialogForm& f) { f.Cancel->SetFocus(); }, VK_RETURN, '\r',
         {"CancelClick"}},
        {"Escape on the default button", [](TDialogForm&) {}, VK_ESCAPE, 27, {"CancelClick"}},
        {"Space on the focused cancel button", [](TDialogForm& f) { f.Cancel->SetFocus(); }, VK_SPACE, ' ',
         {"CancelClick"}},
        {"Enter in an edit that wants it",
         [](TDialogForm& f) {
             f.Edit1->SetFocus();
             f.Edit1->SetWantReturns(true);
         },
         VK_RETURN, '\r', {"Edit1KeyPress 13"}},
        {"Escape with no cancel button",
         [](TDialogForm& f) {
             f.Edit1->SetFocus();
             f.Cancel->SetCancel(false);
         },
         VK_ESCAPE, 27, {"Edit1KeyPress 27"}},
        {"Enter with the default button disabled",
         [](TDialogForm& f) {
             f.Edit1->SetFocus();
             f.Ok->SetEnabled(false);
         },
         VK_RETURN, '\r', {"Edit1KeyPress 13"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each case, because prepare may disable a button or change its role.
        Open();
        form->Show();
        form->Edit1->SetText("12");
        c.prepare(*form);
        // Read after prepare, to show that the key itself moves no focus, even when it clicks a
        // button that is not focused.
        TWinControl* focused = form->FocusedControl();
        // Setting the text, and in some cases moving the focus, has already written to the log.
        gLog.clear();
        Press(c.key, c.typed);
        EXPECT_EQ(gLog, c.log) << "the focused control sees none of a key a button took";
        EXPECT_EQ(form->FocusedControl(), focused);
        EXPECT_EQ(form->Edit1->Text(), "12") << "the field types no control character";
    }
}

TEST_F(DialogControlsTest, TabWalksTheTabOrderThroughTheGroupBox) {
    form->Show();
    // The focus starts on OK, so the list begins with the control after it and ends with the wrap
    // back to OK. The group box is no stop of its own: its check box and edit are visited in its
    // place.
    for (TWinControl* next : std::vector<TWinControl*>{form->Cancel, form->CheckBox4, form->Edit1, form->Ok}) {
        Press(VK_TAB, '\t');
        EXPECT_EQ(form->FocusedControl(), next);
        EXPECT_EQ(Window().focusedPeer, next->Peer()) << next->Name();
    }
    // Steps back across the wrap, from OK to the last control in the order.
    Press(VK_TAB, '\t', kShiftKey);
    EXPECT_EQ(form->FocusedControl(), form->Edit1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Edit1 exit check", "Edit1 OnExit"}))
        << "the edit's one exit runs its check; no tab character reaches it";

    form->CheckBox4->SetEnabled(false);
    Press(VK_TAB, '\t', kShiftKey);
    EXPECT_EQ(form->FocusedControl(), form->Cancel) << "a disabled control is passed over";
}

TEST_F(DialogControlsTest, ExitCheckThatRejectsKeepsTheFocusInTheEdit) {
    form->Show();
    form->Edit1->SetFocus();
    Type("51");
    // Set after the text is typed and before Tab, so the refusal meets a field that has text to
    // select.
    form->Edit1->rejectExit = true;
    gLog.clear();

    Press(VK_TAB, '\t');
    EXPECT_EQ(form->FocusedControl(), form->Edit1);
    EXPECT_EQ(Window().focusedPeer, form->Edit1->Peer());
    EXPECT_TRUE(PeerOf(form->Edit1).allSelected);
    EXPECT_EQ(headless::TheMachine().beeps, 1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Edit1 exit check"})) << "no OnExit while the check refuses";

    // The field already holds its limit of two characters, so "3" could not be added to "51"; it
    // gets in because the refused exit left everything selected.
    Type("3");
    EXPECT_EQ(form->Edit1->Text(), "3") << "typing replaces the selected text";

    form->Edit1->rejectExit = false;
    gLog.clear();
    Press(VK_TAB, '\t');
    EXPECT_EQ(form->FocusedControl(), form->Ok);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Edit1 exit check", "Edit1 OnExit"}));
}

// A control that goes away while the form lives takes the focus, the active
// control and a focus move towards it along: the form keeps no pointer to it
// (each of these tests used one, which the sanitizer build reports).
TEST_F(DialogControlsTest, AnActiveControlThatGoesAwayIsForgotten) {
    // OK is the active control at this point, and no window exists yet, so this covers forgetting
    // the control before it has ever had the focus.
    delete std::exchange(form->Ok, nullptr);
    EXPECT_EQ(form->ActiveControl(), nullptr);
    form->Show();
    EXPECT_EQ(form->FocusedControl(), form->Cancel) << "the first control in tab order, as with no active control";

    // Has neither owner nor parent, so it is not on the form. The check after the two throws shows
    // that a refused call leaves the active control unchanged.
    TBitBtn stray(nullptr);
    EXPECT_THROW(form->SetActiveControl(&stray), EInvalidOperation) << "only a control on the form";
    EXPECT_THROW(form->SetActiveControl(form), EInvalidOperation);
    EXPECT_EQ(form->ActiveControl(), nullptr);
}

TEST_F(DialogControlsTest, AFocusedControlThatGoesAwayLeavesTheFocusToTheForm) {
    form->Show();
    form->Edit1->SetFocus();
    delete std::exchange(form->Edit1, nullptr);
    EXPECT_EQ(form->FocusedControl(), nullptr) << "the form itself has the focus";
    EXPECT_EQ(Window().focusedPeer, 0u);
    // With no control focused, Tab starts from the beginning of the order.
    Press(VK_TAB, '\t');
    EXPECT_EQ(form->FocusedControl(), form->Ok);

    form->CheckBox4->SetFocus();
    // The check box belongs to the form and not to the box, so it survives the deletion without a
    // parent and its pointer stays valid for the checks below.
    delete std::exchange(form->GroupBox1, nullptr);
    EXPECT_EQ(form->FocusedControl(), nullptr) << "the focused check box left the form with its group box";
    EXPECT_EQ(form->CheckBox4->Parent(), nullptr);
    Press(VK_TAB, '\t');
    EXPECT_EQ(form->FocusedControl(), form->Ok);

    // Owned by the form but deleted by hand at the end of the test; taking it off its parent does
    // not destroy it.
    auto* spare = new TBitBtn(form);
    spare->SetParent(form);
    form->SetActiveControl(spare);
    EXPECT_EQ(form->FocusedControl(), spare);
    spare->SetParent(nullptr);
    EXPECT_EQ(form->ActiveControl(), nullptr) << "moved off the form: no longer its active control";
    EXPECT_EQ(form->FocusedControl(), nullptr);
    delete spare;
}

TEST_F(DialogControlsTest, AControlThatGoesAwayDuringTheExitCheckDoesNotTakeTheFocus) {
    form->Show();
    form->Edit1->SetFocus();
    // A copy of the pointer, because the handler below sets form->Ok to null. After FocusControl
    // it points to a deleted button and must not be used.
    TBitBtn* const ok = form->Ok;
    // Runs inside FocusControl, after the move has begun and before it ends, so the target
    // vanishes midway. It replaces the handler that logs the exit.
    form->Edit1->OnExit = [this](TObject*) { delete std::exchange(form->Ok, nullptr); };
    form->FocusControl(ok);
    EXPECT_EQ(form->FocusedControl(), form->Edit1) << "the move has no target left: the focus stays";
    EXPECT_EQ(Window().focusedPeer, form->Edit1->Peer());
    EXPECT_EQ(form->ActiveControl(), nullptr);

    form->Edit1->OnExit = nullptr;
    Press(VK_TAB, '\t');
    EXPECT_EQ(form->FocusedControl(), form->Cancel);
}

// The press on a button first asks for the focus, which runs the edit's exit
// check; the click counts only when the button got the focus.
TEST_F(DialogControlsTest, ClickOnAButtonCountsOnlyIfItTookTheFocus) {
    struct Case {
        const char* what;
        bool reject;
        bool fail;
        std::vector<std::string> log;
        bool okFocused;
        size_t reports;
    };
    // The failing check throws ahead of the base call, which is why its log has no OnExit although
    // the focus does move. The exception shows up as one message box instead of ending the
    // dispatch.
    const Case cases[] = {
        {"the edit lets the focus go", false, false, {"Edit1 exit check", "Edit1 OnExit", "OkClick"}, true, 0},
        {"the edit keeps the focus: the click is void", true, false, {"Edit1 exit check"}, false, 0},
        {"the check fails: reported, the focus moves on, the click counts", false, true,
         {"Edit1 exit check", "OkClick"}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        form->Show();
        form->Edit1->SetFocus();
        form->Edit1->rejectExit = c.reject;
        form->Edit1->failExit = c.fail;
        gLog.clear();

        ClickOn(form->Ok);
        EXPECT_EQ(gLog, c.log);
        // The cast gives both branches a common type; a button pointer and an edit pointer have
        // none of their own here.
        TWinControl* focused = c.okFocused ? static_cast<TWinControl*>(form->Ok) : form->Edit1;
        EXPECT_EQ(form->FocusedControl(), focused);
        EXPECT_EQ(Window().focusedPeer, focused->Peer());
        // Must stop on a mismatch, as the next lines read the first message box. The report adds a
        // full stop to the exception's text.
        ASSERT_EQ(headless::TheMachine().messageBoxes.size(), c.reports);
        if (c.reports != 0) {
            EXPECT_EQ(headless::TheMachine().messageBoxes[0].text, "'' is not a valid integer value.");
        }
    }
}

TEST_F(DialogControlsTest, TypedCharactersPassTheKeyHandlerThenReachTheField) {
    struct Case {
        std::string start;
        bool selectAll;
        std::string typed;
        std::string text;
        int changes;
    };
    // In the first case the limit is 2, so the third of "123" is ignored and two changes are
    // logged. With "42" fully selected, one "7" replaces both characters in a single change.
    const Case cases[] = {
        {"", false, "123", "12", 2},   // the length limit
        {"", false, "1x2", "12", 2},   // the key handler drops x
        {"42", false, "7", "42", 0},   // full
        {"42", false, "\b", "4", 1},   // backspace deletes the last character
        {"4", false, "\b\b", "", 1},   // and nothing on an empty field
        {"42", true, "7", "7", 1},     // a character replaces the selection
        {"42", true, "\b", "", 1},     // backspace deletes it
    };
    form->Show();
    form->Edit1->SetFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.start + "' + '" + c.typed + "'");
        form->Edit1->SetText(c.start);
        if (c.selectAll) form->Edit1->SelectAll();
        // Setting the start text counts as a change too, so it must be cleared before the typed
        // ones are counted.
        gLog.clear();
        Type(c.typed);
        EXPECT_EQ(form->Edit1->Text(), c.text);
        // Counts change entries alone, since the key handler logs its own line for the characters
        // it sees.
        EXPECT_EQ(std::count_if(gLog.begin(), gLog.end(), [](const std::string& line) { return line.starts_with("Edit1Change"); }),
                  c.changes);
    }
    form->Edit1->SetText("12345");
    EXPECT_EQ(form->Edit1->Text(), "12345") << "the limit holds for typing only";
}

// The keys that move the caret or delete type no character: after the key
// handlers they go to the field's own handling, and no other key does.
TEST_F(DialogControlsTest, CaretKeysAndDeleteGoToTheFieldsOwnHandlingAfterTheKeyHandlers) {
    form->Show();
    form->Edit1->SetFocus();
    form->Edit1->SetText("12");
    gLog.clear();
    // Returns a copy of the machine's list as it is at the time of the call, so handlers can log
    // how many keys had been passed on by then.
    const auto pressed = [&] { return PeerOf(form->Edit1).pressedKeys; };

    std::vector<headless::PeerKey> expected;
    // Six keys with four shift states each, then Delete with two, make 26 entries, in the order
    // pressed.
    for (uint16_t key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN,
                         VK_HOME, VK_END})
        for (unsigned shift : std::initializer_list<unsigned>{0, kShiftKey, kCtrlKey, kShiftKey | kCtrlKey}) {
            Press(key, 0, shift);
            expected.push_back({key, shift});
        }
    for (unsigned shift : std::initializer_list<unsigned>{0, kCtrlKey}) {
        Press(VK_DELETE, 0, shift);
        expected.push_back({VK_DELETE, shift});
    }
    EXPECT_EQ(pressed(), expected);

    // Shift+Delete and Shift+Insert would cut and paste in a native edit,
    // Ctrl+Insert copy; with Alt a key is the menu's.
    Press(VK_DELETE, 0, kShiftKey);
    Press(VK_DELETE, 0, kShiftKey | kCtrlKey);
    for (unsigned shift : std::initializer_list<unsigned>{0, kShiftKey, kCtrlKey}) Press(VK_INSERT, 0, shift);
    Press(VK_LEFT, 0, kAltKey);
    Press(VK_DELETE, 0, kAltKey);
    // Keys that type go by their character only, Ctrl+V too.
    Press('A', 'a');
    Press('V', 22, kCtrlKey);
    Press(VK_BACK, '\b');
    EXPECT_EQ(pressed(), expected) << "no other key reaches the field's own handling";
    EXPECT_EQ(form->Edit1->Text(), "1");
    EXPECT_EQ(headless::TheMachine().beeps, 0);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Edit1KeyPress 97", "Edit1KeyPress 22", "Edit1KeyPress 8",
                                              "Edit1Change 1"}))
        << "the caret keys type no character";

    // The form's preview first, then the field's own handler; a key either
    // consumes goes no further.
    form->SetKeyPreview(true);
    uint16_t consumedByForm = 0;
    uint16_t consumedByEdit = 0;
    form->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) {
        gLog.push_back("form OnKeyDown " + std::to_string(key) + ", passed " + std::to_string(pressed().size()));
        if (key == consumedByForm) key = 0;
    };
    form->Edit1->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) {
        gLog.push_back("Edit1 OnKeyDown " + std::to_string(key) + ", passed " + std::to_string(pressed().size()));
        if (key == consumedByEdit) key = 0;
    };
    // Both handlers must log this same number: it proves that they run before the key is passed
    // on, after which the count is one higher.
    const size_t before = pressed().size();
    const std::string n = std::to_string(before);
    gLog.clear();
    Press(VK_LEFT, 0);
    EXPECT_EQ(gLog, (std::vector<std::string>{"form OnKeyDown 37, passed " + n, "Edit1 OnKeyDown 37, passed " + n}));
    EXPECT_EQ(pressed().size(), before + 1);

    consumedByEdit = VK_DELETE;
    Press(VK_DELETE, 0);
    // Reset so that Home, pressed next, can be stopped by the form alone.
    consumedByEdit = 0;
    consumedByForm = VK_HOME;
    Press(VK_HOME, 0);
    EXPECT_EQ(pressed().size(), before + 1) << "a consumed key stays with the handlers";
    EXPECT_EQ(gLog.back(), "form OnKeyDown 36, passed " + std::to_string(before + 1))
        << "the field's handler does not see a key the form consumed";

    // Without the focus on the field the keys reach no field.
    form->Ok->SetFocus();
    Press(VK_RIGHT, 0);
    EXPECT_EQ(pressed().size(), before + 1);
    EXPECT_EQ(headless::TheMachine().beeps, 0);
}

// Starting checked, the box goes to unchecked by click, checked by Space, grayed in code and
// checked by click: four changes and four logged clicks, the one made in code included.
TEST_F(DialogControlsTest, CheckBoxFollowsTheUsersClicksAndSpace) {
    form->Show();
    ClickOn(form->CheckBox4);
    EXPECT_EQ(form->FocusedControl(), form->CheckBox4);
    EXPECT_FALSE(form->CheckBox4->Checked());
    EXPECT_EQ(PeerOf(form->CheckBox4).checkState, PeerCheckState::Unchecked);

    Press(VK_SPACE, ' ');
    EXPECT_EQ(form->CheckBox4->State(), cbChecked);
    EXPECT_EQ(PeerOf(form->CheckBox4).checkState, PeerCheckState::Checked);

    form->CheckBox4->SetState(cbGrayed);
    EXPECT_EQ(PeerOf(form->CheckBox4).checkState, PeerCheckState::Grayed);
    ClickOn(form->CheckBox4);
    EXPECT_EQ(form->CheckBox4->State(), cbChecked) << "a grayed box becomes checked";
    EXPECT_EQ(gLog, std::vector<std::string>(4, "CheckBox4Click"));

    form->CheckBox4->SetEnabled(false);
    // Puts the focus on a known control, which must have it again after the click on the disabled
    // box has pulled the native focus away.
    form->Ok->SetFocus();
    gLog.clear();
    ClickOn(form->CheckBox4);
    EXPECT_TRUE(gLog.empty()) << "a disabled box takes neither the focus nor the click";
    EXPECT_EQ(Window().focusedPeer, form->Ok->Peer());
}

TEST_F(DialogControlsTest, TitleLabelAlignsToTheTopInsideTheFrame) {
    form->Show();
    // From 209 to 249 is 40 wider, so the label's right edge goes from 207 to 247 while its height
    // of 26 stays.
    form->GroupBox1->SetWidth(249);
    EXPECT_EQ(form->Label1->BoundsRect(), (TRect{2, 15, 247, 41})) << "below the caption line, inside the frame";
    EXPECT_EQ(PeerOf(form->Label1).bounds, (TRect{2, 15, 247, 41}));
    EXPECT_EQ(form->Label2->BoundsRect(), (TRect{73, 84, 150, 97})) << "unaligned labels stay";
}

TEST_F(DialogControlsTest, ParentFontFollowsTheParentUntilSetApart) {
    form->Show();
    // Reaches the controls inside the group box as well, passed down through the box, which
    // follows the form itself.
    form->Font()->SetHeight(-13);
    for (const TControl* follower : std::vector<const TControl*>{form->GroupBox1, form->Label3, form->Label2,
                                                                 form->CheckBox4, form->Edit1}) {
        EXPECT_EQ(follower->Font()->Height(), -13) << follower->Name();
        EXPECT_EQ(PeerOf(follower).font.Height, -13) << follower->Name();
    }
    for (const TControl* own : std::vector<const TControl*>{form->Ok, form->Cancel, form->Label1})
        EXPECT_EQ(PeerOf(own).font.Height, -11) << own->Name();

    // Changing one attribute cuts the tie to the parent. The label keeps the height of -13 it had
    // at that moment, so the later -16 passes it by.
    form->Label2->Font()->SetColor(clRed);
    EXPECT_FALSE(form->Label2->ParentFont());
    // Counterpart colours have red in the high byte: clRed arrives as 0xFF0000, and the title
    // label's navy as 0x000080.
    EXPECT_EQ(PeerOf(form->Label2).font.Color, 0xFF0000u);
    form->Font()->SetHeight(-16);
    EXPECT_EQ(PeerOf(form->Label2).font.Height, -13) << "a font of its own no longer follows";
    // Following again takes over the parent's whole font, so the red goes as well as the old
    // height.
    form->Label2->SetParentFont(true);
    EXPECT_EQ(PeerOf(form->Label2).font, (platform::PeerFont{"MS Sans Serif", -16, 0, false}));
}

TEST_F(DialogControlsTest, WrittenDefinitionReadsBackToTheSameDialog) {
    std::vector<std::string> withFont;
    // A std::function, as the lambda has to call itself by name. It notes an object before its
    // children, which fixes the order of the expected names.
    std::function<void(const TDefinitionObject&)> collect = [&](const TDefinitionObject& object) {
        for (const TDefinitionProperty& property : object.Properties)
            if (property.Path == "Font.Height") withFont.push_back(object.Name);
        for (const TDefinitionObject& child : object.Children) collect(child);
    };
    collect(DescribeComponent(*form));
    EXPECT_EQ(withFont, (std::vector<std::string>{"DialogForm", "Ok", "Cancel", "Label1"}))
        << "a font that follows its parent's is not stored";

    TDialogForm copy(nullptr);
    // Both directions are tested at once: a value that is left out when written, or not understood
    // when read, shows up as a difference in the copy.
    ReadComponent(copy, WriteComponent(*form));
    EXPECT_EQ(copy.Ok->ModalResult(), 1);
    EXPECT_EQ(copy.Ok->NumGlyphs(), 2);
    EXPECT_TRUE(copy.Ok->Default());
    EXPECT_FALSE(copy.Ok->ParentFont());
    EXPECT_TRUE(copy.Cancel->Cancel());
    EXPECT_EQ(copy.Cancel->ModalResult(), 2);
    EXPECT_TRUE(copy.Label2->ParentFont());
    EXPECT_EQ(copy.Label1->Font()->Color(), clNavy);
    EXPECT_EQ(copy.Label1->Align(), alTop);
    EXPECT_EQ(copy.Label1->Alignment(), taCenter);
    EXPECT_TRUE(copy.Label1->WordWrap());
    EXPECT_EQ(copy.CheckBox4->State(), cbChecked);
    EXPECT_EQ(copy.Edit1->MaxLength(), 2);
    EXPECT_EQ(copy.Edit1->TabOrder(), 1);
    // The parent must be the copy's own group box and not the one of the form that was written.
    EXPECT_EQ(copy.Edit1->Parent(), copy.GroupBox1);
}

TEST_F(DialogControlsTest, CounterpartsGoWithTheirControls) {
    form->Show();
    // Kept beforehand, since the control cannot be asked for its handle once it is deleted.
    const platform::PeerHandle label2 = form->Label2->Peer();
    delete form->Label2;
    EXPECT_FALSE(headless::TheMachine().peers.contains(label2));

    form->Edit1->SetFocus();
    Type("7");
    // The numbers of the bounds stay the same but now count from the window, so the field moves on
    // the screen. Its text and the focus must outlast the change of parent.
    form->Edit1->SetParent(form);
    EXPECT_EQ(PeerOf(form->Edit1).parent, 0u);
    EXPECT_EQ(PeerOf(form->Edit1).bounds, (TRect{32, 80, 68, 102}));
    EXPECT_EQ(PeerOf(form->Edit1).text, "7") << "what was typed moves along";
    EXPECT_EQ(Window().focusedPeer, form->Edit1->Peer());

    // This control has no counterpart, so what lies on it is placed in the window with the panel's
    // offset added: Label3's left edge of 184 plus 100 gives 284, and its top of 16 plus 100 gives
    // 116.
    auto* panel = new TCustomControl(form);
    panel->SetBounds(100, 100, 50, 50);
    panel->SetParent(form);
    form->Label3->SetParent(panel);
    EXPECT_EQ(PeerOf(form->Label3).bounds, (TRect{284, 116, 287, 129})) << "a panel without a counterpart";
    panel->SetLeft(110);
    EXPECT_EQ(PeerOf(form->Label3).bounds, (TRect{294, 116, 297, 129})) << "moving the panel moves what lies on it";

    // Of the eight counterparts Label2's is already gone, and now the box's, the check box's and
    // the title's follow, which leaves four. The edit and Label3 stay because they were moved out
    // before.
    delete form->GroupBox1;
    EXPECT_EQ(headless::TheMachine().peers.size(), 4u)
        << "OK, Cancel, the edit and Label3 remain; the box took the check box's and the title's along";
    // Destroys the form with the application, and the remaining counterparts must go with it.
    application.reset();
    EXPECT_TRUE(headless::TheMachine().peers.empty());
}

}  // namespace
