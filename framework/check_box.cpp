/*
 * Holds a check box's caption and three-way state and copies them to the platform control while
 * one exists. The user's toggles, by space or by a click on the peer, end in SetState just as the
 * program's changes do, and Click is raised there. PeerCreated brings a new peer up to date
 * without raising a click.
 */
#include "framework/check_box.h"

namespace {

// Indexed by the number of the state, so the order must stay that of TCheckBoxState.
constexpr const char* kCheckBoxStateNames[] = {"cbUnchecked", "cbChecked", "cbGrayed"};

platform::PeerCheckState PeerStateOf(TCheckBoxState state) {
    switch (state) {
    case cbChecked: return platform::PeerCheckState::Checked;
    case cbGrayed: return platform::PeerCheckState::Grayed;
    case cbUnchecked: break;
    }
    return platform::PeerCheckState::Unchecked;
}

}  // namespace

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetBounds(Left(), Top(), 97, 17);
}

const TClassInfo& TCheckBox::StaticClassInfo() {
    // Checked and State are two views of FState. A grayed box stores only State, since its Checked
    // is false like the default; a checked box stores both, and on reading the second one finds
    // nothing to change.
    static const TClassInfo info =
        TClassBuilder<TCheckBox>("TCheckBox", &TWinControl::StaticClassInfo())
            .String("Caption", &TCheckBox::Caption, &TCheckBox::SetCaption)
            .Bool("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked, false)
            .Object("Font", [](TCheckBox& box) { return box.Font(); },
                    [](const TCheckBox& box) { return !box.ParentFont(); })
            .Bool("ParentFont", &TCheckBox::ParentFont, &TCheckBox::SetParentFont, true)
            .Enum("State", &TCheckBox::State, &TCheckBox::SetState, kCheckBoxStateNames, std::optional(cbUnchecked))
            .Bool("TabStop", &TCheckBox::TabStop, &TCheckBox::SetTabStop, true)
            .Creatable()
            .Build();
    return info;
}

void TCheckBox::SetCaption(const std::string& caption) {
    if (caption == FCaption) return;
    FCaption = caption;
    if (Peer() != 0) platform::SetPeerText(Peer(), caption);
}

void TCheckBox::SetState(TCheckBoxState state) {
    // Setting the present state again raises no click. On a change FState is updated before Click,
    // so code run by the click reads the new state.
    if (state == FState) return;
    FState = state;
    if (Peer() != 0) platform::SetPeerCheckState(Peer(), PeerStateOf(state));
    Click();
}

void TCheckBox::KeyPress(char& key) {
    TWinControl::KeyPress(key);
    if (key == ' ') Toggle();
}

void TCheckBox::PeerCreated() {
    platform::SetPeerText(Peer(), FCaption);
    platform::SetPeerCheckState(Peer(), PeerStateOf(FState));
}
