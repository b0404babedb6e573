#pragma once

// EnhEdits: one-line edits for forms. TRightEdit shows its text at the right
// edge; TLongEdit holds a 32-bit number, lets only digits, "-" and backspace be
// typed, and checks what was typed when the focus leaves it.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/memo.h"

using TOnValidate = std::function<void(TObject* Sender, int32_t& Value, bool& Accept)>;
using TOnMinValue = std::function<void(TObject* Sender, int32_t& Value)>;
using TOnMaxValue = std::function<void(TObject* Sender, int32_t& Value)>;

class TRightEdit : public TCustomMemo {
public:
    explicit TRightEdit(TComponent* owner);
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // One line of the font in force, with room for its accents: at most twice its height.
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
};

class TLongEdit : public TRightEdit {
public:
    explicit TLongEdit(TComponent* owner);
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    int32_t Value() const { return FValue; }
    void SetValue(int32_t value);
    int32_t MinValue() const { return FMinValue; }
    void SetMinValue(int32_t value);
    int32_t MaxValue() const { return FMaxValue; }
    void SetMaxValue(int32_t value);
    // The text as shown; writing it converts it, or shows "ERR" when it is no number.
    std::string AsText() const { return Text(); }
    void SetAsText(const std::string& text);

    void KeyPress(char& key) override;
    void CMExit() override;

    TOnValidate OnValidate;
    TOnMaxValue OnMaxValue;
    TOnMinValue OnMinValue;

private:
    bool ValidateValue(int32_t& value);
    void UpdateText();

    int32_t FValue = 0;
    int32_t FMinValue = 0;
    int32_t FMaxValue = 0;
};
