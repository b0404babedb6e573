/*
 * Two memo-based edits: one cuts itself down to a single line, the other builds a number field on
 * it. A number comes in through SetValue, through SetAsText, or from typed text that CMExit
 * converts when the focus leaves. Each of these stores it in FValue, lets ValidateValue judge and
 * perhaps correct it in place, and then rewrites the text from it. The setters of the two bounds
 * clamp FValue themselves and raise no events.
 */
#include "setup/enh_edits.h"

#include <cstdlib>

#include "framework/sysutils.h"
#include "framework/winapi.h"

namespace {

// Judges a character without its place, so "5-" can be typed; StrToInt decides on the whole text
// later.
bool Typeable(char key) { return key == VK_BACK || key == '-' || (key >= '0' && key <= '9'); }

}  // namespace

// ---- TRightEdit ----

TRightEdit::TRightEdit(TComponent* owner) : TCustomMemo(owner) {
    SetAlign(alNone);
    SetAlignment(taRightJustify);
    SetScrollBars(ssNone);
    SetWantReturns(false);
    SetWantTabs(false);
    SetWordWrap(false);
    // The memo's constructor sized the control before this class's cap existed.
    SetBounds(Left(), Top(), Width(), Height());
}

const TClassInfo& TRightEdit::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TRightEdit>("TRightEdit", &TCustomMemo::StaticClassInfo()).Build();
    return info;
}

void TRightEdit::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    // A font height may be negative, hence the absolute value. At -13 a requested height of 40
    // becomes 26, while 20 stays.
    const int32_t lineHeight = std::abs(Font()->Height());
    if (height > 2 * lineHeight) height = 2 * lineHeight;
    TCustomMemo::SetBounds(left, top, width, height);
}

// ---- TLongEdit ----

TLongEdit::TLongEdit(TComponent* owner) : TRightEdit(owner) {
    SetWidth(60);
    FMinValue = 0;
    FMaxValue = 0;
    FValue = 0;
    SetText("0");
}

const TClassInfo& TLongEdit::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TLongEdit>("TLongEdit", &TRightEdit::StaticClassInfo())
            .Enum("Alignment", &TLongEdit::Alignment, &TLongEdit::SetAlignment, kAlignmentNames,
                  std::optional(taLeftJustify))
            .Integer("Value", &TLongEdit::Value, &TLongEdit::SetValue)
            .Integer("MinValue", &TLongEdit::MinValue, &TLongEdit::SetMinValue, 0)
            .Integer("MaxValue", &TLongEdit::MaxValue, &TLongEdit::SetMaxValue, 0)
            .Event("OnValidate", &TLongEdit::OnValidate)
            .Event("OnMinValue", &TLongEdit::OnMinValue)
            .Event("OnMaxValue", &TLongEdit::OnMaxValue)
            .Creatable()
            .Build();
    return info;
}

void TLongEdit::SetValue(int32_t value) {
    FValue = value;
    // The verdict is dropped: a value that OnValidate refuses stays as the handler left it, while
    // one beyond a bound is corrected through the reference.
    ValidateValue(FValue);
    UpdateText();
}

void TLongEdit::SetMinValue(int32_t value) {
    if (value == FMinValue) return;
    // A minimum above the maximum is cut to it. From 0 and 0, a minimum of 5 stays 0, so for a
    // range of 5 to 10 set the maximum first.
    FMinValue = value > FMaxValue ? FMaxValue : value;
    if (FValue < FMinValue) FValue = FMinValue;
    UpdateText();
}

void TLongEdit::SetMaxValue(int32_t value) {
    if (value == FMaxValue) return;
    // The mirror case: for -10 to -5 the minimum must go first. A cut bound equals the other one,
    // which switches the range off.
    FMaxValue = value < FMinValue ? FMinValue : value;
    if (FValue > FMaxValue) FValue = FMaxValue;
    UpdateText();
}

void TLongEdit::SetAsText(const std::string& text) {
    try {
        // StrToInt throws before the assignment, so FValue keeps its last number while the text
        // shows ERR.
        FValue = StrToInt(text);
        ValidateValue(FValue);
        UpdateText();
    } catch (const EConvertError&) {
        SetText("ERR");
    }
}

// Equal bounds mean no range. Once a bound is crossed the answer is no,
// whatever its handler does with the value.
bool TLongEdit::ValidateValue(int32_t& value) {
    bool accept = true;
    // The handler may change the value, and the bounds then test the changed one. Its veto skips
    // them.
    if (OnValidate) OnValidate(this, value, accept);
    if (!accept) return false;
    if (FMaxValue == FMinValue) return true;
    if (value < FMinValue) {
        accept = false;
        if (OnMinValue) OnMinValue(this, value);
        else value = FMinValue;
    }
    // Tested even after the minimum, since OnMinValue may have lifted the value past the maximum.
    if (value > FMaxValue) {
        accept = false;
        if (OnMaxValue) OnMaxValue(this, value);
        else value = FMaxValue;
    }
    return accept;
}

void TLongEdit::UpdateText() { SetText(IntToStr(FValue)); }

void TLongEdit::KeyPress(char& key) {
    if (Typeable(key)) return TRightEdit::KeyPress(key);
    key = 0;
    MessageBeep(MB_OK);
}

// A conversion error is left to whoever moves the focus: value and text stay.
void TLongEdit::CMExit() {
    FValue = StrToInt(Text());
    // A clamped value counts as refused too. With a range of 1 to 9, a typed 12 becomes 9 and the
    // focus returns; leaving again then passes.
    if (ValidateValue(FValue)) {
        TRightEdit::CMExit();
    } else {
        SelectAll();
        SetFocus();
        MessageBeep(MB_OK);
    }
    UpdateText();
}
