#pragma once

#include <string>

#include "framework/controls.h"

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// The classic multi-line edit, drawn by the platform as a one-line text field:
// the text is handled as a whole, and the scroll bars have no line to scroll.
class TCustomMemo : public TWinControl {
public:
    explicit TCustomMemo(TComponent* owner);
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // What the field shows, typing included.
    std::string Text() const;
    void SetText(const std::string& text);
    void SelectAll();
    // Typed input stops at this many characters (0: no limit); text set in code does not.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int maxLength);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle scrollBars) { FScrollBars = scrollBars; }
    // Enter and Tab are typing for the memo itself, or left to the form.
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool want) { FWantReturns = want; }
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool want) { FWantTabs = want; }

    bool WantsKey(uint16_t key) const override;
    // Fires OnKeyDown, then hands a key that is still there and moves the caret
    // or deletes (the arrows, Home, End, Delete: platform::IsPeerEditingKey) to
    // the field's own handling. Every other key, and every typed character,
    // reaches the field only through KeyPress.
    void KeyDown(uint16_t& key, TShiftState shift) override;
    // Fires OnKeyPress, then hands a character that is still there to the field.
    void KeyPress(char& key) override;
    void DestroyPeers() override;

    TNotifyEvent OnChange;

protected:
    std::optional<platform::PeerKind> NativeKind() const override { return platform::PeerKind::Edit; }
    void PeerCreated() override;

private:
    void Change();

    std::string FText;  // the field's text while it has no counterpart
    int FMaxLength = 0;
    TAlignment FAlignment = taLeftJustify;
    bool FWordWrap = true;
    TScrollStyle FScrollBars = ssNone;
    bool FWantReturns = true;
    bool FWantTabs = false;
};
