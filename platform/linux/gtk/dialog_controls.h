#pragma once

// The native dialog controls of Platform.h, as GTK widgets.

#include <string>

#include "platform/Platform.h"

namespace platform::gtk {

PeerHandle CreatePeer(WindowHandle window, PeerHandle parent, PeerKind kind, const TRect& bounds);
void DestroyPeer(PeerHandle peer);
void SetPeerBounds(PeerHandle peer, const TRect& bounds);
void SetPeerVisible(PeerHandle peer, bool visible);
void SetPeerEnabled(PeerHandle peer, bool enabled);
void SetPeerText(PeerHandle peer, const std::string& text);
std::string PeerText(PeerHandle peer);
void SetPeerFont(PeerHandle peer, const PeerFont& font);
void SetPeerAlignment(PeerHandle peer, PeerAlignment alignment);
void SetPeerWordWrap(PeerHandle peer, bool wrap);
void SetPeerCheckState(PeerHandle peer, PeerCheckState state);
void SetPeerMaxLength(PeerHandle peer, int maxLength);
void SelectAllPeerText(PeerHandle peer);
void TypePeerChar(PeerHandle peer, char key);
void PressPeerKey(PeerHandle peer, uint16_t key, unsigned shift);
void FocusPeer(WindowHandle window, PeerHandle peer);

}  // namespace platform::gtk
