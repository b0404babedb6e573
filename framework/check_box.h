#pragma once

#include <string>

#include "framework/controls.h"

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// A check box drawn by the platform. As with the classic control, every change
// of state, the user's or the program's, counts as a click.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* owner);
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    bool Checked() const { return FState == cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState state);

    // Space toggles the focused box.
    void KeyPress(char& key) override;
    void PeerClicked() override { Toggle(); }

protected:
    std::optional<platform::PeerKind> NativeKind() const override { return platform::PeerKind::CheckBox; }
    void PeerCreated() override;

private:
    // The user's toggle: a grayed box becomes checked.
    void Toggle() { SetChecked(!Checked()); }

    std::string FCaption;
    TCheckBoxState FState = cbUnchecked;
};
