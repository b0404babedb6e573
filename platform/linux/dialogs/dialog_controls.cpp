// The dialog controls live in the GTK module with their windows, which are
// all there once a control is asked for.

#include "platform/Platform.h"
#include "platform/linux/dialogs/gtk_loader.h"

namespace platform {

// RequireGtkModule keeps the outcome of its first load and start, so later forwards only check it.
// When either failed, this and each call below throws EDisplayUnavailable instead of reaching the
// module.
PeerHandle CreatePeer(WindowHandle window, PeerHandle parent, PeerKind kind, const TRect& bounds) {
    // The order changes here: the module takes the parent before the kind. Parent 0 places the
    // control straight in the window.
    return RequireGtkModule().CreatePeer(window, parent, kind, bounds);
}

// A handle the module no longer knows is ignored, while the setters below raise std::logic_error
// for one.
void DestroyPeer(PeerHandle peer) { RequireGtkModule().DestroyPeer(peer); }

void SetPeerBounds(PeerHandle peer, const TRect& bounds) { RequireGtkModule().SetPeerBounds(peer, bounds); }

void SetPeerVisible(PeerHandle peer, bool visible) { RequireGtkModule().SetPeerVisible(peer, visible); }

void SetPeerEnabled(PeerHandle peer, bool enabled) { RequireGtkModule().SetPeerEnabled(peer, enabled); }

void SetPeerText(PeerHandle peer, const std::string& text) { RequireGtkModule().SetPeerText(peer, text); }

std::string PeerText(PeerHandle peer) { return RequireGtkModule().PeerText(peer); }

void SetPeerFont(PeerHandle peer, const PeerFont& font) { RequireGtkModule().SetPeerFont(peer, font); }

void SetPeerAlignment(PeerHandle peer, PeerAlignment alignment) {
    RequireGtkModule().SetPeerAlignment(peer, alignment);
}

void SetPeerWordWrap(PeerHandle peer, bool wrap) { RequireGtkModule().SetPeerWordWrap(peer, wrap); }

void SetPeerCheckState(PeerHandle peer, PeerCheckState state) { RequireGtkModule().SetPeerCheckState(peer, state); }

// The limit holds for characters typed through TypePeerChar; SetPeerText may still set a longer
// text.
void SetPeerMaxLength(PeerHandle peer, int maxLength) { RequireGtkModule().SetPeerMaxLength(peer, maxLength); }

void SelectAllPeerText(PeerHandle peer) { RequireGtkModule().SelectAllPeerText(peer); }

void TypePeerChar(PeerHandle peer, char key) { RequireGtkModule().TypePeerChar(peer, key); }

void PressPeerKey(PeerHandle peer, uint16_t key, unsigned shift) { RequireGtkModule().PressPeerKey(peer, key, shift); }

// Peer 0 takes the focus away from every control of the window.
void FocusPeer(WindowHandle window, PeerHandle peer) { RequireGtkModule().FocusPeer(window, peer); }

}  // namespace platform
