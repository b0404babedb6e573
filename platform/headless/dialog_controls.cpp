/*
 * Keeps each dialog control as a record in the machine's peers map and changes or reads it by
 * handle. Lookups go through PeerOf, which throws std::logic_error for an unknown handle or a kind
 * that lacks the property. A window must exist before its controls, and children must be destroyed
 * before their group box. The focus lives in the window's record, so FocusPeer and DestroyPeer
 * touch both maps.
 */
#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "base/text.h"
#include "platform/Platform.h"
#include "platform/headless/headless.h"

namespace platform {

using headless::TheMachine;

namespace {

// Misuse a real toolkit would punish (a stale handle, an edit call on a label)
// fails loudly here, so the tests catch it.
headless::Peer& PeerOf(PeerHandle peer, std::initializer_list<PeerKind> kinds = {}) {
    auto found = TheMachine().peers.find(peer);
    if (found == TheMachine().peers.end()) throw std::logic_error("headless: no such control");
    // An empty list accepts any kind.
    if (kinds.size() != 0 && std::find(kinds.begin(), kinds.end(), found->second.kind) == kinds.end())
        throw std::logic_error("headless: the control has no such property");
    return found->second;
}

headless::Peer& EditOf(PeerHandle peer) { return PeerOf(peer, {PeerKind::Edit}); }

}  // namespace

// All checks come before the handle is taken, so a refused call leaves no record and uses up no
// handle. Parent 0 means none; any other must be a group box in the same window.
PeerHandle CreatePeer(WindowHandle window, PeerHandle parent, PeerKind kind, const TRect& bounds) {
    if (!TheMachine().windows.contains(window)) throw std::logic_error("headless: no such window");
    if (parent != 0 && PeerOf(parent, {PeerKind::GroupBox}).window != window)
        throw std::logic_error("headless: the parent lies in another window");
    const PeerHandle handle = TheMachine().nextPeer++;
    headless::Peer& peer = TheMachine().peers[handle];
    peer.window = window;
    peer.parent = parent;
    peer.kind = kind;
    peer.bounds = bounds;
    return handle;
}

void DestroyPeer(PeerHandle handle) {
    const headless::Peer& peer = PeerOf(handle);
    for (const auto& [other, state] : TheMachine().peers)
        if (state.parent == handle) throw std::logic_error("headless: a group box destroyed before its children");
    // The window may already be gone, which is no error here. This must precede the erase, because
    // peer refers into the map.
    auto window = TheMachine().windows.find(peer.window);
    if (window != TheMachine().windows.end() && window->second.focusedPeer == handle) window->second.focusedPeer = 0;
    TheMachine().peers.erase(handle);
}

void SetPeerBounds(PeerHandle peer, const TRect& bounds) { PeerOf(peer).bounds = bounds; }

void SetPeerVisible(PeerHandle peer, bool visible) { PeerOf(peer).visible = visible; }

void SetPeerEnabled(PeerHandle peer, bool enabled) { PeerOf(peer).enabled = enabled; }

// The maximum length is not applied here, only to typed characters.
void SetPeerText(PeerHandle handle, const std::string& text) {
    headless::Peer& peer = PeerOf(handle);
    peer.text = text;
    peer.allSelected = false;
}

std::string PeerText(PeerHandle peer) { return PeerOf(peer).text; }

void SetPeerFont(PeerHandle peer, const PeerFont& font) { PeerOf(peer).font = font; }

void SetPeerAlignment(PeerHandle peer, PeerAlignment alignment) {
    PeerOf(peer, {PeerKind::Label, PeerKind::Edit}).alignment = alignment;
}

void SetPeerWordWrap(PeerHandle peer, bool wrap) { PeerOf(peer, {PeerKind::Label, PeerKind::Edit}).wordWrap = wrap; }

void SetPeerCheckState(PeerHandle peer, PeerCheckState state) { PeerOf(peer, {PeerKind::CheckBox}).checkState = state; }

void SetPeerMaxLength(PeerHandle peer, int maxLength) { EditOf(peer).maxLength = maxLength; }

void SelectAllPeerText(PeerHandle peer) { EditOf(peer).allSelected = true; }

// A selected text is replaced as a whole: with "abc" selected, backspace leaves "" and 'd' leaves
// "d". Without a selection, backspace removes the last character, and at a maxLength of 3 "abc"
// stays as it is when 'd' is typed.
void TypePeerChar(PeerHandle handle, char key) {
    headless::Peer& edit = EditOf(handle);
    const bool printable = IsPrintableChar(key);
    if (key != VK_BACK && !printable) return;
    if (edit.allSelected) edit.text.clear();
    else if (key == VK_BACK && !edit.text.empty()) edit.text.pop_back();
    edit.allSelected = false;
    // Checked after the selection is cleared, so a full edit can still be typed over. Zero or less
    // means no limit.
    if (printable && (edit.maxLength <= 0 || edit.text.size() < static_cast<size_t>(edit.maxLength)))
        edit.text.push_back(key);
}

void PressPeerKey(PeerHandle handle, uint16_t key, unsigned modifiers) {
    EditOf(handle).pressedKeys.push_back({key, modifiers});
}

void FocusPeer(WindowHandle window, PeerHandle peer) {
    auto found = TheMachine().windows.find(window);
    if (found == TheMachine().windows.end()) throw std::logic_error("headless: no such window");
    // Peer 0 skips the check and takes the focus from every control of the window.
    if (peer != 0 && PeerOf(peer).window != window) throw std::logic_error("headless: the control lies in another window");
    found->second.focusedPeer = peer;
}

}  // namespace platform
