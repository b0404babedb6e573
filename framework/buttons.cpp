/*
 * Keeps a button's properties in the object, mirrors the caption and the default flag onto the
 * platform control, and turns keys into clicks. Values are stored first and passed on only if a
 * peer exists; PeerCreated hands over the caption, so one set earlier is not lost. DialogKey and
 * KeyPress both end in Click, the call a click on the peer makes too.
 */
#include "framework/buttons.h"

#include <algorithm>

TBitBtn::TBitBtn(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetBounds(Left(), Top(), 75, 25);
}

const TClassInfo& TBitBtn::StaticClassInfo() {
    // The TabStop default of true matches the constructor's SetTabStop(true), so an untouched
    // button stores nothing for it.
    static const TClassInfo info = TClassBuilder<TBitBtn>("TBitBtn", &TWinControl::StaticClassInfo())
                                       .Bool("Cancel", &TBitBtn::Cancel, &TBitBtn::SetCancel, false)
                                       .String("Caption", &TBitBtn::Caption, &TBitBtn::SetCaption)
                                       .Bool("Default", &TBitBtn::Default, &TBitBtn::SetDefault, false)
                                       .Object("Font", [](TBitBtn& button) { return button.Font(); },
                                               [](const TBitBtn& button) { return !button.ParentFont(); })
                                       .Integer("ModalResult", &TBitBtn::ModalResult, &TBitBtn::SetModalResult, 0)
                                       .Integer("NumGlyphs", &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs, 1)
                                       .Bool("ParentFont", &TBitBtn::ParentFont, &TBitBtn::SetParentFont, true)
                                       .Bool("TabStop", &TBitBtn::TabStop, &TBitBtn::SetTabStop, true)
                                       .Creatable()
                                       .Build();
    return info;
}

void TBitBtn::SetCaption(const std::string& caption) {
    if (caption == FCaption) return;
    FCaption = caption;
    if (Peer() != 0) platform::SetPeerText(Peer(), caption);
}

// The platform draws a default button as another kind of control.
void TBitBtn::SetDefault(bool isDefault) {
    if (isDefault == FDefault) return;
    FDefault = isDefault;
    if (Peer() == 0) return;
    // NativeKind reads FDefault, so the new flag has to be in place before the peers are built
    // again.
    DestroyPeers();
    CreatePeers();
}

// A count of 0 is stored as 1 and a count of 9 as 4.
void TBitBtn::SetNumGlyphs(int count) { FNumGlyphs = std::clamp(count, 1, 4); }

bool TBitBtn::TakesReturn() const {
    if (Focused()) return true;
    const IParentForm* form = ParentForm();
    // The cast gives null both when nothing has the focus and when another kind of control has it,
    // so the default button takes Return in either case; another focused TBitBtn keeps it.
    return FDefault && (form == nullptr || dynamic_cast<const TBitBtn*>(form->FocusedControl()) == nullptr);
}

bool TBitBtn::DialogKey(uint16_t key) {
    // A button that is both default and cancel answers both keys. False reports that the key was
    // not used here.
    if (!(key == VK_RETURN && TakesReturn()) && !(key == VK_ESCAPE && FCancel)) return false;
    Click();
    return true;
}

void TBitBtn::KeyPress(char& key) {
    TWinControl::KeyPress(key);
    // The base class gets the key first and by reference, so this test sees what it left there.
    if (key == ' ') Click();
}

std::optional<platform::PeerKind> TBitBtn::NativeKind() const {
    return FDefault ? platform::PeerKind::DefaultButton : platform::PeerKind::Button;
}

void TBitBtn::PeerCreated() { platform::SetPeerText(Peer(), FCaption); }
