/*
 * Keeps a text field's settings in fields and its live text in the platform peer. While a peer
 * exists, Text reads from it; otherwise FText holds the text, which DestroyPeers saves and
 * PeerCreated puts back. Keys go first to the inherited handlers and then to the peer, and
 * OnChange fires when the peer's text differs afterwards.
 */
#include "framework/memo.h"

TCustomMemo::TCustomMemo(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetBounds(Left(), Top(), 185, 89);
}

const TClassInfo& TCustomMemo::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TCustomMemo>("TCustomMemo", &TWinControl::StaticClassInfo())
            .Object("Font", [](TCustomMemo& memo) { return memo.Font(); },
                    [](const TCustomMemo& memo) { return !memo.ParentFont(); })
            .Integer("MaxLength", &TCustomMemo::MaxLength, &TCustomMemo::SetMaxLength, 0)
            .Bool("ParentFont", &TCustomMemo::ParentFont, &TCustomMemo::SetParentFont, true)
            .Bool("TabStop", &TCustomMemo::TabStop, &TCustomMemo::SetTabStop, true)
            .Event("OnChange", &TCustomMemo::OnChange)
            .Build();
    return info;
}

std::string TCustomMemo::Text() const { return Peer() != 0 ? platform::PeerText(Peer()) : FText; }

void TCustomMemo::SetText(const std::string& text) {
    // Compares with Text rather than FText, because typing changes the peer's text and leaves
    // FText stale.
    if (text == Text()) return;
    FText = text;
    if (Peer() != 0) platform::SetPeerText(Peer(), text);
    Change();
}

void TCustomMemo::SelectAll() {
    if (Peer() != 0) platform::SelectAllPeerText(Peer());
}

void TCustomMemo::SetMaxLength(int maxLength) {
    if (maxLength == FMaxLength) return;
    FMaxLength = maxLength;
    if (Peer() != 0) platform::SetPeerMaxLength(Peer(), maxLength);
}

void TCustomMemo::SetAlignment(TAlignment alignment) {
    if (alignment == FAlignment) return;
    FAlignment = alignment;
    if (Peer() != 0) platform::SetPeerAlignment(Peer(), PeerAlignmentOf(alignment));
}

void TCustomMemo::SetWordWrap(bool wrap) {
    if (wrap == FWordWrap) return;
    FWordWrap = wrap;
    if (Peer() != 0) platform::SetPeerWordWrap(Peer(), wrap);
}

bool TCustomMemo::WantsKey(uint16_t key) const {
    // With the default flags Enter is wanted and Tab is not.
    return (key == VK_RETURN && FWantReturns) || (key == VK_TAB && FWantTabs);
}

void TCustomMemo::KeyDown(uint16_t& key, TShiftState shift) {
    TWinControl::KeyDown(key, shift);
    // The inherited handler gets key by reference and may zero it, in which case the peer must not
    // see it.
    if (key == 0 || Peer() == 0) return;
    const unsigned modifiers = ModifiersOf(shift);
    if (!platform::IsPeerEditingKey(key, modifiers)) return;
    const std::string before = platform::PeerText(Peer());
    platform::PressPeerKey(Peer(), key, modifiers);
    // A caret move leaves the text equal, so only a real edit fires OnChange.
    if (platform::PeerText(Peer()) != before) Change();
}

void TCustomMemo::KeyPress(char& key) {
    TWinControl::KeyPress(key);
    if (key == 0 || Peer() == 0) return;
    const std::string before = platform::PeerText(Peer());
    platform::TypePeerChar(Peer(), key);
    if (platform::PeerText(Peer()) != before) Change();
}

void TCustomMemo::DestroyPeers() {
    // Has to precede the inherited call: typed text lives only in the peer and would be lost with
    // it.
    if (Peer() != 0) FText = platform::PeerText(Peer());
    TWinControl::DestroyPeers();
}

void TCustomMemo::PeerCreated() {
    platform::SetPeerText(Peer(), FText);
    platform::SetPeerMaxLength(Peer(), FMaxLength);
    platform::SetPeerAlignment(Peer(), PeerAlignmentOf(FAlignment));
    platform::SetPeerWordWrap(Peer(), FWordWrap);
}

void TCustomMemo::Change() {
    if (OnChange) OnChange(this);
}
