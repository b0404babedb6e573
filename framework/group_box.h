#pragma once

#include <string>

#include "framework/controls.h"

// A captioned frame drawn by the platform; its children's counterparts lie inside its own.
class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);

    // Inside the frame and below the caption line.
    TRect AlignArea() const override;

protected:
    std::optional<platform::PeerKind> NativeKind() const override { return platform::PeerKind::GroupBox; }
    void PeerCreated() override { platform::SetPeerText(Peer(), FCaption); }

private:
    std::string FCaption;
};
