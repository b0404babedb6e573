#pragma once

#include <string>

#include "framework/controls.h"

// What a button reports to a form run modally; the saver's forms close themselves.
using TModalResult = int;

// A push button drawn by the platform. Enter clicks the focused button, or the
// default one while no button has the focus; Escape clicks the cancel button.
class TBitBtn : public TWinControl {
public:
    explicit TBitBtn(TComponent* owner);
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    bool Default() const { return FDefault; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool cancel) { FCancel = cancel; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result) { FModalResult = result; }
    // Images side by side in the glyph picture; a button without a glyph has no use for it.
    int NumGlyphs() const { return FNumGlyphs; }
    // Clamped to 1 to 4.
    void SetNumGlyphs(int count);

    bool DialogKey(uint16_t key) override;
    // Space presses the focused button.
    void KeyPress(char& key) override;
    void PeerClicked() override { Click(); }

protected:
    std::optional<platform::PeerKind> NativeKind() const override;
    void PeerCreated() override;

private:
    // Enter is the button's: it has the focus, or it is the default and no button has it.
    bool TakesReturn() const;

    std::string FCaption;
    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = 0;
    int FNumGlyphs = 1;
};
