/*
 * Keeps a label's caption, alignment and word wrap in fields and mirrors them to the platform
 * peer. Each setter stores the value and forwards it only while a peer exists; PeerCreated sends
 * the stored values to a new peer, so properties may be set before or after it appears. The class
 * table reaches the same setters by property name.
 */
#include "framework/label.h"

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) { SetBounds(Left(), Top(), 65, 17); }

const TClassInfo& TLabel::StaticClassInfo() {
    // Built on the first call and shared by later ones.
    static const TClassInfo info =
        TClassBuilder<TLabel>("TLabel", &TGraphicControl::StaticClassInfo())
            .Enum("Alignment", &TLabel::Alignment, &TLabel::SetAlignment, kAlignmentNames, std::optional(taLeftJustify))
            .String("Caption", &TLabel::Caption, &TLabel::SetCaption)
            .Object("Font", [](TLabel& label) { return label.Font(); },
                    [](const TLabel& label) { return !label.ParentFont(); })
            .Bool("ParentFont", &TLabel::ParentFont, &TLabel::SetParentFont, true)
            .Bool("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap, false)
            .Creatable()
            .Build();
    return info;
}

void TLabel::SetCaption(const std::string& caption) {
    if (caption == FCaption) return;
    FCaption = caption;
    if (Peer() != 0) platform::SetPeerText(Peer(), caption);
}

void TLabel::SetAlignment(TAlignment alignment) {
    if (alignment == FAlignment) return;
    FAlignment = alignment;
    if (Peer() != 0) platform::SetPeerAlignment(Peer(), PeerAlignmentOf(alignment));
}

void TLabel::SetWordWrap(bool wrap) {
    if (wrap == FWordWrap) return;
    FWordWrap = wrap;
    if (Peer() != 0) platform::SetPeerWordWrap(Peer(), wrap);
}

void TLabel::PeerCreated() {
    platform::SetPeerText(Peer(), FCaption);
    platform::SetPeerAlignment(Peer(), PeerAlignmentOf(FAlignment));
    platform::SetPeerWordWrap(Peer(), FWordWrap);
}
