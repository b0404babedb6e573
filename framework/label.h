/*
 * Declares a text control whose properties live in its own fields, so they can be read without a
 * peer. The platform counterpart is of the Label kind and is brought up to date by the setters and
 * PeerCreated.
 */
#pragma once

#include <string>

#include "framework/controls.h"

// A line or block of text drawn by the platform; it takes no focus.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap);

protected:
    std::optional<platform::PeerKind> NativeKind() const override { return platform::PeerKind::Label; }
    void PeerCreated() override;

private:
    std::string FCaption;
    TAlignment FAlignment = taLeftJustify;
    bool FWordWrap = false;
};
