/*
 * Checks the number edit on a headless form: how a value gets in by SetValue, by SetAsText or by
 * typing, and what becomes of it. Typed keys change only the text; the number follows when the
 * focus leaves, and one out of range beeps and pulls the focus back. Writes from code are clamped
 * without a beep. Validation comes first, then the minimum, then the maximum, and handlers can
 * step in at these points. Several table tests call SetUp again for each case, to start with a new
 * form and no beeps.
 */
#include "setup/enh_edits.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/application.h"
#include "framework/forms.h"
#include "framework/sysutils.h"
#include "platform/headless/headless.h"

namespace {

// A shown form holding the edit and a second control to move the focus to.
class LongEditTest : public ::testing::Test {
protected:
    // Also called by hand between cases, so it must undo an earlier run: the old application goes
    // first, while the machine its form was shown on still has its state. The form belongs to the
    // application and the edits to the form, so the raw pointers are not deleted here and change
    // with every call.
    void SetUp() override {
        application.reset();
        headless::ResetMachine();
        log.clear();
        application = std::make_unique<TApplication>();
        form = new TForm(application.get());
        form->SetBorderStyle(bsDialog);
        form->SetBounds(0, 0, 200, 100);
        edit = new TLongEdit(form);
        edit->SetParent(form);
        other = new TLongEdit(form);
        other->SetParent(form);
        // Notes value and text at the moment of leaving, which shows the order of events: typing
        // 07 logs "OnExit 7 07", so the number is stored before the text is tidied to 7.
        edit->OnExit = [this](TObject*) { log.push_back("OnExit " + std::to_string(edit->Value()) + " " + edit->Text()); };
        form->Show();
        edit->SetFocus();
    }

    // The maximum goes first. On a new edit both bounds are 0 and the minimum cannot pass the
    // maximum, so setting 10 to 50 the other way round would leave the minimum at 0.
    void SetRange(int32_t min, int32_t max) {
        edit->SetMaxValue(max);
        edit->SetMinValue(min);
    }

    // Types into the field as a user would, replacing what it shows.
    void Retype(const std::string& text) {
        // With everything selected, the first key replaces the old text instead of adding to it.
        edit->SelectAll();
        for (char c : text) {
            // KeyPress takes the character by reference and sets it to 0 when it refuses it, so it
            // gets a copy.
            char key = c;
            edit->KeyPress(key);
        }
        // An empty text has no key to replace the selection, so a backspace removes it.
        if (text.empty()) {
            char key = VK_BACK;
            edit->KeyPress(key);
        }
    }

    int Beeps() const { return headless::TheMachine().beeps; }
    bool AllSelected() const { return headless::TheMachine().peers.at(edit->Peer()).allSelected; }

    std::unique_ptr<TApplication> application;
    TForm* form = nullptr;
    TLongEdit* edit = nullptr;
    TLongEdit* other = nullptr;
    std::vector<std::string> log;
};

TEST_F(LongEditTest, StartsAsAOneLineRightAlignedZero) {
    const TLongEdit fresh(nullptr);
    EXPECT_EQ(fresh.Value(), 0);
    EXPECT_EQ(fresh.MinValue(), 0);
    EXPECT_EQ(fresh.MaxValue(), 0);
    EXPECT_EQ(fresh.Text(), "0");
    EXPECT_EQ(fresh.Width(), 60);
    EXPECT_EQ(fresh.Height(), 22) << "the memo's 89 is capped by the -11 font";
    EXPECT_EQ(fresh.Alignment(), taRightJustify);
    EXPECT_EQ(fresh.Align(), alNone);
    EXPECT_EQ(fresh.ScrollBars(), ssNone);
    EXPECT_FALSE(fresh.WantReturns());
    EXPECT_FALSE(fresh.WantTabs());
    EXPECT_FALSE(fresh.WordWrap());
}

// The cap is twice the font height without its sign: 22 for -11, 28 for 14. A smaller request such
// as 20 is kept.
TEST_F(LongEditTest, HeightIsCappedByTheFontInForce) {
    const struct {
        int fontHeight;
        int32_t asked;
        int32_t got;
    } cases[] = {{-11, 30, 22}, {-11, 20, 20}, {-11, 22, 22}, {14, 40, 28}};
    for (const auto& c : cases) {
        TRightEdit field(nullptr);
        field.Font()->SetHeight(c.fontHeight);
        field.SetBounds(1, 2, 50, c.asked);
        EXPECT_EQ(field.Height(), c.got) << c.fontHeight << " " << c.asked;
        EXPECT_EQ(field.BoundsRect(), (TRect{1, 2, 51, 2 + c.got}));
    }
    TRightEdit field(nullptr);
    field.SetHeight(22);
    field.Font()->SetHeight(-20);
    EXPECT_EQ(field.Height(), 22) << "a later font does not re-apply the cap";
}

TEST_F(LongEditTest, ValueWritesAreClampedSilently) {
    const struct {
        int32_t min, max, written, value;
        std::string shown;
    } cases[] = {
        {0, 0, -123, -123, "-123"},  // no range
        {7, 7, 100, 100, "100"},     // equal bounds: no range either
        {0, 50, 60, 50, "50"},
        {0, 50, -1, 0, "0"},
        {0, 50, 50, 50, "50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        SetUp();
        SetRange(c.min, c.max);
        edit->SetValue(c.written);
        EXPECT_EQ(edit->Value(), c.value);
        EXPECT_EQ(edit->Text(), c.shown);
        EXPECT_EQ(Beeps(), 0);
    }
}

// A number goes through the same clamp as in SetValue, so 99 becomes 50. Text that is no number
// leaves the value at 10, and only the display says ERR.
TEST_F(LongEditTest, AsTextConvertsOrShowsErr) {
    const struct {
        std::string written;
        int32_t value;
        std::string shown;
    } cases[] = {
        {"99", 50, "50"}, {"-3", 0, "0"}, {"007", 7, "7"}, {"", 10, "ERR"}, {"-", 10, "ERR"}, {"abc", 10, "ERR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        SetUp();
        SetRange(0, 50);
        edit->SetValue(10);
        edit->SetAsText(c.written);
        EXPECT_EQ(edit->Value(), c.value);
        EXPECT_EQ(edit->AsText(), c.shown);
    }
}

TEST_F(LongEditTest, AsTextTurnsAHandlersConversionErrorIntoErrAndPassesOthersOn) {
    // Writing 1 makes the handler convert x, so the conversion error comes from the handler and
    // not from the text written.
    edit->OnValidate = [](TObject*, int32_t& value, bool&) { StrToInt(value == 1 ? "x" : "1"); };
    edit->SetAsText("1");
    EXPECT_EQ(edit->Text(), "ERR");
    edit->OnValidate = [](TObject*, int32_t&, bool&) { throw EComponentError("other"); };
    EXPECT_THROW(edit->SetAsText("2"), EComponentError);
}

// The range includes its ends, so 50 leaves quietly. 51 is stored as 50, beeps once and keeps the
// focus, and OnExit does not run.
TEST_F(LongEditTest, FocusLossChecksWhatWasTyped) {
    const struct {
        std::string typed;
        int32_t value;
        std::string shown;
        bool kept;
    } cases[] = {
        {"50", 50, "50", false},
        {"51", 50, "50", true},
        {"-0", 0, "0", false},
        {"07", 7, "7", false},
        {"-1", 0, "0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SetUp();
        SetRange(0, 50);
        Retype(c.typed);
        other->SetFocus();
        EXPECT_EQ(edit->Value(), c.value);
        EXPECT_EQ(edit->Text(), c.shown);
        TWinControl* focused = c.kept ? static_cast<TWinControl*>(edit) : other;
        EXPECT_EQ(form->FocusedControl(), focused);
        // The form and the window each record a focus, so a refused exit has to restore both.
        EXPECT_EQ(headless::TheMachine().windows.at(form->Handle()).focusedPeer, focused->Peer());
        EXPECT_EQ(Beeps(), c.kept ? 1 : 0);
        const std::vector<std::string> exits{"OnExit " + std::to_string(c.value) + " " + c.typed};
        EXPECT_EQ(log, c.kept ? std::vector<std::string>{} : exits) << "OnExit sees the new value and the typed text";
    }
}

TEST_F(LongEditTest, FocusLossWithNoNumberRaisesTheConversionError) {
    SetRange(0, 50);
    edit->SetValue(20);
    // The key filter lets a minus through anywhere, so 5- can be typed although it is not an
    // integer.
    for (const std::string typed : {"", "-", "5-"}) {
        SCOPED_TRACE(typed);
        Retype(typed);
        log.clear();
        // Calling CMExit directly lets the exception reach the test without a focus change around
        // it.
        EXPECT_THROW(edit->CMExit(), EConvertError);
        EXPECT_EQ(edit->Value(), 20);
        EXPECT_EQ(edit->Text(), typed);
        EXPECT_EQ(Beeps(), 0);
        EXPECT_TRUE(log.empty());
    }
}

// A bound that would cross the other stops at it, and the value is then pulled inside: a minimum
// of 80 ends at 50 and takes the value from 10 to 50.
TEST_F(LongEditTest, BoundWritersKeepMinimumBelowMaximum) {
    const struct {
        const char* what;
        std::function<void(TLongEdit&)> act;
        int32_t min, max, value;
    } cases[] = {
        {"min 20 raises the value", [](TLongEdit& e) { e.SetMinValue(20); }, 20, 50, 20},
        {"min 80 stops at the maximum", [](TLongEdit& e) { e.SetMinValue(80); }, 50, 50, 50},
        {"max 5 stops at the minimum",
         [](TLongEdit& e) {
             e.SetMinValue(20);
             e.SetMaxValue(5);
         },
         20, 20, 20},
        {"max below the value lowers it", [](TLongEdit& e) { e.SetMaxValue(4); }, 0, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The value is set while no range is in force, then the maximum makes the range 0 to 50,
        // so each case starts from 10 inside it.
        edit->SetValue(10);
        edit->SetMaxValue(50);
        c.act(*edit);
        EXPECT_EQ(edit->MinValue(), c.min);
        EXPECT_EQ(edit->MaxValue(), c.max);
        EXPECT_EQ(edit->Value(), c.value);
        EXPECT_EQ(edit->Text(), std::to_string(c.value));
    }

    SetUp();
    edit->SetMinValue(5);
    EXPECT_EQ(edit->MinValue(), 0) << "with both bounds 0 the minimum cannot pass the maximum";

    SetUp();
    SetRange(0, 50);
    Retype("33");
    edit->SetMinValue(0);
    edit->SetMaxValue(50);
    EXPECT_EQ(edit->Text(), "33") << "an unchanged bound leaves typed text alone";
    // The typed 33 never became the value, because the focus did not leave, so the redisplay
    // brings back 0.
    edit->SetMaxValue(40);
    EXPECT_EQ(edit->Text(), "0") << "a changed bound shows the value again";
}

TEST_F(LongEditTest, HandlersDecideWhatHappensToTheValue) {
    SetRange(0, 50);
    // Rejecting does not stop SetValue from storing: 99 stays although the maximum is 50. When the
    // focus leaves, the rejection does count and the edit keeps the focus.
    edit->OnValidate = [](TObject*, int32_t&, bool& accept) { accept = false; };
    edit->SetValue(99);
    EXPECT_EQ(edit->Value(), 99) << "a rejection skips the range check";
    Retype("12");
    other->SetFocus();
    EXPECT_EQ(form->FocusedControl(), edit);
    EXPECT_EQ(Beeps(), 1);

    SetUp();
    SetRange(10, 50);
    std::vector<std::string> calls;
    edit->OnMinValue = [&](TObject* sender, int32_t& value) {
        calls.push_back("min " + std::to_string(value));
        EXPECT_EQ(sender, edit);
    };
    edit->SetValue(3);
    EXPECT_EQ(edit->Value(), 3) << "the handler left it low";
    // The 70 set here goes on to the maximum check, exceeds 50 and calls the second handler, which
    // leaves it as it is.
    edit->OnMinValue = [&](TObject*, int32_t& value) { value = 70; };
    edit->OnMaxValue = [&](TObject*, int32_t& value) { calls.push_back("max " + std::to_string(value)); };
    edit->SetValue(3);
    EXPECT_EQ(edit->Value(), 70);
    EXPECT_EQ(calls, (std::vector<std::string>{"min 3", "max 70"})) << "the maximum is checked after the minimum";
    Retype("5");
    other->SetFocus();
    EXPECT_EQ(form->FocusedControl(), edit) << "once a bound fired the answer is no";
}

TEST_F(LongEditTest, OnlyDigitsMinusAndBackspaceAreTyped) {
    // A length of 0 means no limit, so only the filter decides what gets in.
    edit->SetMaxLength(0);
    std::vector<char> pressed;
    edit->OnKeyPress = [&](TObject*, char& key) { pressed.push_back(key); };
    edit->SetText("");
    // Four of the twelve keys pass; the other eight are set to 0 and beep once each, tab, Enter
    // and Escape among them.
    for (char key : {'1', '-', '-', '9', 'a', ' ', '+', '.', '\x16', '\r', '\t', '\x1b'}) {
        char typed = key;
        edit->KeyPress(typed);
        EXPECT_EQ(typed == 0, !(key == '-' || (key >= '0' && key <= '9'))) << int(key);
    }
    EXPECT_EQ(edit->Text(), "1--9");
    EXPECT_EQ(Beeps(), 8);
    char back = VK_BACK;
    edit->KeyPress(back);
    EXPECT_EQ(edit->Text(), "1--");
    EXPECT_EQ(pressed, (std::vector<char>{'1', '-', '-', '9', VK_BACK})) << "OnKeyPress sees only what passed";
}

}  // namespace
