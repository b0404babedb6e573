#include "framework/group_box.h"

namespace {

// The frame's width on each side.
constexpr int32_t kFrame = 2;
// Above a negative font height (the characters alone) a line has room for the
// accents: 2 pixels in the classic dialog font, whose line is then 13 high.
constexpr int32_t kLeading = 2;

}  // namespace

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) { SetBounds(Left(), Top(), 185, 105); }

const TClassInfo& TGroupBox::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TGroupBox>("TGroupBox", &TWinControl::StaticClassInfo())
            .String("Caption", &TGroupBox::Caption, &TGroupBox::SetCaption)
            .Object("Font", [](TGroupBox& box) { return box.Font(); },
                    [](const TGroupBox& box) { return !box.ParentFont(); })
            .Bool("ParentFont", &TGroupBox::ParentFont, &TGroupBox::SetParentFont, true)
            .Creatable()
            .Build();
    return info;
}

void TGroupBox::SetCaption(const std::string& caption) {
    if (caption == FCaption) return;
    FCaption = caption;
    if (Peer() != 0) platform::SetPeerText(Peer(), caption);
}

TRect TGroupBox::AlignArea() const {
    const int32_t height = Font()->Height();
    const int32_t captionLine = height < 0 ? -height + kLeading : height;
    return {kFrame, captionLine + kFrame, Width() - kFrame, Height() - kFrame};
}
