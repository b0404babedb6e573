/*
 * Runs a tree of controls inside a form, where parents align, paint and pass fonts to their
 * children, and some controls also have a native counterpart, the peer. SetParent joins a control
 * to the tree or takes it out, creating or destroying peers on the way. Position changes go
 * through SetBounds, which invalidates, moves peers and lets the parent realign. Positions are
 * relative to the parent, and FormOrigin turns them into form coordinates for painting,
 * invalidation and peers. Peers and surfaces need a form whose window handle is allocated.
 */
#include "framework/controls.h"

#include <algorithm>
#include <utility>

#include "base/rect_difference.h"
#include "platform/Platform.h"

namespace {

// Not owned; the destructor of the control clears it.
TControl* gCaptureControl = nullptr;

platform::PeerFont PeerFontOf(const TFont& font) {
    return {font.Name(), font.Height(), ColorToPixel(font.Color()), font.Style().Contains(fsBold)};
}

}  // namespace

platform::PeerAlignment PeerAlignmentOf(TAlignment alignment) {
    switch (alignment) {
    case taRightJustify: return platform::PeerAlignment::Right;
    case taCenter: return platform::PeerAlignment::Center;
    case taLeftJustify: break;
    }
    return platform::PeerAlignment::Left;
}

TControl* GetCaptureControl() { return gCaptureControl; }

// A control outside any form is still remembered here, while the platform gets a handle of 0, just
// as it does for null.
void SetCaptureControl(TControl* control) {
    gCaptureControl = control;
    const IParentForm* form = control != nullptr ? control->ParentForm() : nullptr;
    platform::SetMouseCapture(form != nullptr ? form->Handle() : 0);
}

// ---- TControl ----

TControl::TControl(TComponent* owner) : TComponent(owner) {
    FFont.OnChange = [this](TObject*) { FontChanged(); };
}

TControl::~TControl() {
    if (gCaptureControl == this) gCaptureControl = nullptr;
    // The derived parts are already gone here, so virtual calls reach TControl's own versions; the
    // children were detached earlier, by the TWinControl destructor.
    SetParent(nullptr);
}

const TClassInfo& TControl::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TControl>("TControl", &TComponent::StaticClassInfo())
                                       .Integer("Left", &TControl::Left, &TControl::SetLeft)
                                       .Integer("Top", &TControl::Top, &TControl::SetTop)
                                       .Integer("Width", &TControl::Width, &TControl::SetWidth)
                                       .Integer("Height", &TControl::Height, &TControl::SetHeight)
                                       .Enum("Align", &TControl::Align, &TControl::SetAlign, kAlignNames,
                                             std::optional(alNone))
                                       .Bool("Enabled", &TControl::Enabled, &TControl::SetEnabled, true)
                                       .Bool("Visible", &TControl::Visible, &TControl::SetVisible, true)
                                       .Event("OnClick", &TControl::OnClick)
                                       .Event("OnMouseDown", &TControl::OnMouseDown)
                                       .Event("OnMouseMove", &TControl::OnMouseMove)
                                       .Event("OnMouseUp", &TControl::OnMouseUp)
                                       .Build();
    return info;
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) return;
    if (FParent != nullptr) {
        // Peers, the invalidated rectangle and the form are all found through the parent chain, so
        // this must run while FParent still points to the old parent.
        DestroyPeers();
        Invalidate();
        IParentForm* form = FParent->ParentForm();
        // A move between two parents on the same form is no departure, so the form is told only
        // when the control ends up elsewhere or nowhere.
        if (form != nullptr && (parent == nullptr || parent->ParentForm() != form)) form->ControlLeaving(*this);
        FParent->RemoveControl(this);
    }
    FParent = parent;
    if (FParent != nullptr) {
        // FParent is set by now because inserting may align the control at once, and SetBounds
        // works through the parent chain.
        FParent->InsertControl(this);
        // The font comes before the peers, so that a new peer starts with the adopted one.
        AdoptParentFont();
        Invalidate();
        CreatePeers();
    }
}

// A parent that is no TWinControl casts to null and leaves the control without a parent.
void TControl::SetParentComponent(TComponent* parent) { SetParent(dynamic_cast<TWinControl*>(parent)); }

TComponent* TControl::GetParentComponent() const { return FParent; }

// The search starts at the control itself, so a form is its own parent form.
IParentForm* TControl::ParentForm() const {
    for (const TControl* control = this; control != nullptr; control = control->FParent)
        if (IParentForm* form = control->AsForm()) return form;
    return nullptr;
}

void TControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    // Besides saving work, this ends a recursion: AlignControls calls SetBounds, which calls
    // AlignControls again for an aligned control, until the bounds no longer change.
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    const bool resized = width != FWidth || height != FHeight;
    // The first call marks the old area and the one after the assignments marks the new, so both
    // the vacated and the occupied place are repainted.
    Invalidate();
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    Invalidate();
    PlacePeers();
    // While loading, the bounds are stored and the peers follow, but Resized and the parent's
    // alignment are held back.
    if (InState(csLoading)) return;
    if (resized) Resized();
    if (FParent != nullptr && FAlign != alNone) FParent->AlignControls();
}

// Adds up positions until a form is reached, whose own position is left out: a button at (5, 6) on
// a panel at (10, 20) gives (15, 26). Without a form the sum runs to the topmost parent.
TPoint TControl::FormOrigin() const {
    TPoint origin;
    for (const TControl* control = this; control != nullptr && control->AsForm() == nullptr;
         control = control->FParent) {
        origin.X += control->FLeft;
        origin.Y += control->FTop;
    }
    return origin;
}

void TControl::SetAlign(TAlign align) {
    if (align == FAlign) return;
    FAlign = align;
    if (FParent != nullptr && !InState(csLoading)) FParent->AlignControls();
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    if (FPeer != 0) platform::SetPeerEnabled(FPeer, enabled);
    Invalidate();
}

void TControl::SetVisible(bool visible) {
    if (visible == FVisible) return;
    // Invalidate ignores a hidden control, so this call takes effect when hiding and the one at
    // the end when showing.
    Invalidate();
    FVisible = visible;
    if (FPeer != 0) platform::SetPeerVisible(FPeer, visible);
    Invalidate();
}

void TControl::SetParentFont(bool parentFont) {
    if (parentFont == FParentFont) return;
    FParentFont = parentFont;
    AdoptParentFont();
}

// Assigning can reach FontChanged through the font's OnChange handler, which clears FParentFont;
// the flag is therefore set again after the copy.
void TControl::AdoptParentFont() {
    if (!FParentFont || FParent == nullptr) return;
    FFont.Assign(&FParent->FFont);
    FParentFont = true;  // the copy was no change of the control's own
}

void TControl::FontChanged() {
    // A control whose font is changed directly stops following its parent until
    // SetParentFont(true) is called.
    FParentFont = false;
    if (FPeer != 0) platform::SetPeerFont(FPeer, PeerFontOf(FFont));
}

// Finds the nearest ancestor that has a peer, stopping below the form; null means the peer sits
// directly in the form's window.
const TControl* TControl::PeerContainer() const {
    for (const TControl* container = FParent; container != nullptr && container->AsForm() == nullptr;
         container = container->FParent)
        if (container->FPeer != 0) return container;
    return nullptr;
}

// Peer positions are relative to the containing peer: with the control at (15, 26) in the form and
// the container at (10, 20), the result starts at (5, 6).
TRect TControl::PeerBounds() const {
    TPoint origin = FormOrigin();
    if (const TControl* container = PeerContainer()) {
        origin.X -= container->FormOrigin().X;
        origin.Y -= container->FormOrigin().Y;
    }
    return Bounds(origin.X, origin.Y, FWidth, FHeight);
}

void TControl::CreatePeers() {
    const std::optional<platform::PeerKind> kind = NativeKind();
    const IParentForm* form = ParentForm();
    // An existing peer is kept, so calling this repeatedly creates no second one. Without a form
    // handle nothing happens, and the call has to be repeated once the handle exists.
    if (FPeer != 0 || !kind || form == nullptr || !form->HandleAllocated()) return;
    const TControl* container = PeerContainer();
    FPeer = platform::CreatePeer(form->Handle(), container != nullptr ? container->FPeer : 0, *kind, PeerBounds());
    platform::SetPeerFont(FPeer, PeerFontOf(FFont));
    if (!FEnabled) platform::SetPeerEnabled(FPeer, false);
    PeerCreated();
    // Showing comes last, after the font, the enabled state and whatever PeerCreated sets up.
    if (FVisible) platform::SetPeerVisible(FPeer, true);
}

void TControl::DestroyPeers() {
    // The field is zeroed before the platform call, so code that runs during the destruction
    // already finds no peer.
    if (FPeer != 0) platform::DestroyPeer(std::exchange(FPeer, 0));
}

void TControl::PlacePeers() {
    if (FPeer != 0) platform::SetPeerBounds(FPeer, PeerBounds());
}

void TControl::Invalidate() {
    const IParentForm* form = ParentForm();
    if (form == nullptr || !form->HandleAllocated() || !FVisible) return;
    platform::InvalidateWindowRect(form->Handle(), MovedRect(ClientRect(), FormOrigin()));
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    // An unassigned event is an empty std::function, which would throw when called; the other
    // event methods test for the same reason.
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int32_t x, int32_t y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

// ---- TControlCanvas ----

void TControlCanvas::Refresh() {
    // Runs at each Canvas() call, because the surface, the origin and the clip depend on the form
    // and position of the moment. Without a window the canvas gets an empty surface.
    IParentForm* form = FControl.ParentForm();
    if (form == nullptr || !form->HandleAllocated()) {
        SetSurface({});
        return;
    }
    SetSurface(platform::WindowSurface(form->Handle()));
    const TPoint origin = FControl.FormOrigin();
    SetOrigin(origin);
    TRect clip = FControl.ClientRect();
    // The painting area is in form coordinates and the clip in the control's own, hence the
    // negative shift: with the origin at 10, a painted left edge of 12 becomes 2.
    if (const TRect* painting = form->PaintingArea()) clip = IntersectRects(clip, MovedRect(*painting, {-origin.X, -origin.Y}));
    SetClipRect(clip);
}

void TControlCanvas::Changed(const TArea& area) {
    TCanvas::Changed(area);
    IParentForm* form = FControl.ParentForm();
    const TRect clip = ClipRect();
    if (form == nullptr) return;
    // Clamping in 64 bits before the cast keeps the result within 32 bits. Drawing outside the
    // clip shrinks to nothing: with a clip from 0 to 100, an area from 150 to 200 becomes 100 to
    // 100.
    const TRect drawn{static_cast<int32_t>(std::clamp<int64_t>(area.Left, clip.Left, clip.Right)),
                      static_cast<int32_t>(std::clamp<int64_t>(area.Top, clip.Top, clip.Bottom)),
                      static_cast<int32_t>(std::clamp<int64_t>(area.Right, clip.Left, clip.Right)),
                      static_cast<int32_t>(std::clamp<int64_t>(area.Bottom, clip.Top, clip.Bottom))};
    form->MarkDrawn(MovedRect(drawn, Origin()));
}

TCanvas& TGraphicControl::Canvas() {
    FCanvas.Refresh();
    return FCanvas;
}

TCanvas& TCustomControl::Canvas() {
    FCanvas.Refresh();
    return FCanvas;
}

// The area can be ignored because Canvas() already clips to what the form is painting.
void TCustomControl::PaintWindow(const TRect&) { Paint(); }

// ---- TWinControl ----

TWinControl::~TWinControl() {
    while (!FWinControls.empty()) FWinControls.back()->SetParent(nullptr);
    while (!FGraphicControls.empty()) FGraphicControls.back()->SetParent(nullptr);
}

const TClassInfo& TWinControl::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TWinControl>("TWinControl", &TControl::StaticClassInfo())
                                       .Integer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1)
                                       .Event("OnEnter", &TWinControl::OnEnter)
                                       .Event("OnExit", &TWinControl::OnExit)
                                       .Event("OnKeyDown", &TWinControl::OnKeyDown)
                                       .Event("OnKeyPress", &TWinControl::OnKeyPress)
                                       .Build();
    return info;
}

// Graphic controls are numbered before windowed ones, whatever their insertion order: with two
// graphic controls, index 2 is the first windowed one. Alignment and the stored order of children
// follow this numbering.
TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount()) throw EListError(index);
    const size_t i = static_cast<size_t>(index);
    if (i < FGraphicControls.size()) return FGraphicControls[i];
    return FWinControls[i - FGraphicControls.size()];
}

std::vector<TComponent*> TWinControl::GetChildren(const TComponent* root) const {
    std::vector<TComponent*> children;
    // Controls that belong to another owner are left out, even though they are nested here.
    for (int i = 0; i < ControlCount(); ++i)
        if (Controls(i)->Owner() == root) children.push_back(Controls(i));
    if (this == root)
        for (TComponent* component : TComponent::GetChildren(root)) children.push_back(component);
    return children;
}

void TWinControl::InsertControl(TControl* control) {
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) FWinControls.push_back(windowed);
    else FGraphicControls.push_back(control);
    // A parent that is still loading does not align for each child it receives.
    if (control->Align() != alNone && !InState(csLoading)) AlignControls();
}

// Also called from a child's TControl destructor, when its dynamic type is no
// longer TWinControl: compare addresses only.
void TWinControl::RemoveControl(TControl* control) {
    std::erase(FGraphicControls, control);
    std::erase_if(FWinControls, [control](const TWinControl* child) { return child == control; });
}

void TWinControl::SetTabOrder(int order) { FTabOrder = order; }

void TWinControl::CreatePeers() {
    // The own peer must exist first, since the children look for it as their container.
    TControl::CreatePeers();
    if (Peer() != 0 && Focused()) SetFocus();  // a new counterpart of the focused control takes the focus
    for (int i = 0; i < ControlCount(); ++i) Controls(i)->CreatePeers();
}

void TWinControl::DestroyPeers() {
    // Children go first, so no peer is destroyed while those nested in it remain.
    for (int i = 0; i < ControlCount(); ++i) Controls(i)->DestroyPeers();
    TControl::DestroyPeers();
}

void TWinControl::FontChanged() {
    TControl::FontChanged();
    // Children with a font of their own ignore this call; for the others the change travels on
    // down the tree.
    for (int i = 0; i < ControlCount(); ++i) Controls(i)->AdoptParentFont();
}

void TWinControl::PlacePeers() {
    TControl::PlacePeers();
    // Peers inside this one are placed relative to it and keep their bounds when it moves. Without
    // a peer here, the children's peers are placed relative to something further out and must be
    // moved one by one.
    if (Peer() == 0 && AsForm() == nullptr)
        for (int i = 0; i < ControlCount(); ++i) Controls(i)->PlacePeers();
}

std::vector<TWinControl*> TWinControl::TabList() const {
    std::vector<TWinControl*> list = FWinControls;
    // As unsigned, the default of -1 becomes the largest value and sorts last: orders 2, -1, 0
    // come out as 0, 2, -1. The stable sort keeps equal orders in insertion order.
    std::stable_sort(list.begin(), list.end(), [](const TWinControl* a, const TWinControl* b) {
        return static_cast<unsigned>(a->FTabOrder) < static_cast<unsigned>(b->FTabOrder);
    });
    return list;
}

bool TWinControl::Focused() const {
    const IParentForm* form = ParentForm();
    return form != nullptr && form->FocusedControl() == this;
}

// One disabled or hidden ancestor is enough to refuse the focus, as is the lack of a form.
bool TWinControl::CanFocus() const {
    for (const TControl* control = this; control != nullptr; control = control->Parent())
        if (!control->Enabled() || !control->Visible()) return false;
    return ParentForm() != nullptr;
}

void TWinControl::SetFocus() {
    if (IParentForm* form = ParentForm()) form->FocusControl(this);
}

void TWinControl::WMSize(int) { AlignControls(); }

// Each aligned control takes its strip from the space left by those before it. In an area of 200
// by 100, an alTop control of height 20 takes the full width, and an alLeft control of width 50
// after it gets a height of 80. Hidden controls take no space.
void TWinControl::AlignControls() {
    TRect space = AlignArea();
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* control = Controls(i);
        if (!control->Visible()) continue;
        switch (control->Align()) {
        case alTop:
            control->SetBounds(space.Left, space.Top, space.Right - space.Left, control->Height());
            space.Top += control->Height();
            break;
        case alBottom:
            control->SetBounds(space.Left, space.Bottom - control->Height(), space.Right - space.Left,
                               control->Height());
            space.Bottom -= control->Height();
            break;
        case alLeft:
            control->SetBounds(space.Left, space.Top, control->Width(), space.Bottom - space.Top);
            space.Left += control->Width();
            break;
        case alRight:
            control->SetBounds(space.Right - control->Width(), space.Top, control->Width(), space.Bottom - space.Top);
            space.Right -= control->Width();
            break;
        case alClient:
        case alNone:
            break;
        }
    }
    // Clients wait for a second pass so that they get what is left after all the strips, wherever
    // they stand in the list; several clients receive the same rectangle and overlap.
    for (int i = 0; i < ControlCount(); ++i)
        if (TControl* control = Controls(i); control->Visible() && control->Align() == alClient)
            control->SetBounds(space.Left, space.Top, space.Right - space.Left, space.Bottom - space.Top);
}

// Paints from back to front: the control itself, then its graphic controls, then its windowed
// children. The area is in form coordinates and shrinks to this control's part on the way down, so
// children outside it are skipped.
void TWinControl::PaintArea(const TRect& area) {
    if (!Visible()) return;
    const TRect mine = IntersectRects(area, MovedRect(ClientRect(), FormOrigin()));
    if (IsEmptyRect(mine)) return;
    PaintWindow(mine);
    for (TControl* graphic : FGraphicControls)
        if (auto* painted = dynamic_cast<TGraphicControl*>(graphic); painted && painted->Visible()) painted->Paint();
    for (TWinControl* windowed : FWinControls) windowed->PaintArea(mine);
}

void TWinControl::PaintWindow(const TRect&) {}

// Starts from the whole area and cuts out each visible opaque windowed child; graphic controls and
// children that are not opaque leave it as it is. Both the area and the result are in form
// coordinates.
std::vector<TRect> TWinControl::UncoveredArea(const TRect& area) const {
    std::vector<TRect> uncovered{area};
    for (const TWinControl* child : FWinControls)
        if (child->Visible() && child->IsOpaque())
            uncovered = CutOut(uncovered, MovedRect(child->ClientRect(), child->FormOrigin()));
    return uncovered;
}

void TWinControl::KeyDown(uint16_t& key, TShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyPress(char& key) {
    if (OnKeyPress) OnKeyPress(this, key);
}

bool TWinControl::DialogKey(uint16_t) { return false; }

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void TWinControl::CMExit() {
    if (OnExit) OnExit(this);
}

// Adds no properties or events of its own, only the link to the base class; TCustomControl does
// the same.
const TClassInfo& TGraphicControl::StaticClassInfo() {
    static const TClassInfo info("TGraphicControl", &TControl::StaticClassInfo());
    return info;
}

const TClassInfo& TCustomControl::StaticClassInfo() {
    static const TClassInfo info("TCustomControl", &TWinControl::StaticClassInfo());
    return info;
}
