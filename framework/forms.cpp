#include "framework/forms.h"

#include <algorithm>
#include <utility>

#include "framework/application.h"
#include "framework/color_idents.h"
#include "framework/definition_reader.h"
#include "framework/screen.h"

namespace {

constexpr const char* kBorderStyleNames[] = {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow",
                                             "bsSizeToolWin"};
constexpr const char* kPositionNames[] = {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                                          "poScreenCenter"};
constexpr const char* kBorderIconNames[] = {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"};

TShiftState ShiftOf(unsigned platformShift) {
    TShiftState shift;
    if (platformShift & platform::kShiftKey) shift.Include(ssShift);
    if (platformShift & platform::kAltKey) shift.Include(ssAlt);
    if (platformShift & platform::kCtrlKey) shift.Include(ssCtrl);
    return shift;
}

TMouseButton ButtonOf(platform::MouseButton button) {
    switch (button) {
    case platform::MouseButton::Right: return mbRight;
    case platform::MouseButton::Middle: return mbMiddle;
    case platform::MouseButton::Left: break;
    }
    return mbLeft;
}

TRect Union(const TRect& a, const TRect& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

bool Contains(const TControl& control, int32_t x, int32_t y) {
    const TPoint origin = control.FormOrigin();
    return x >= origin.X && y >= origin.Y && x < origin.X + control.Width() && y < origin.Y + control.Height();
}

TControl* ControlOfPeer(const TWinControl& parent, platform::PeerHandle peer) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* control = parent.Controls(i);
        if (control->Peer() == peer) return control;
        if (auto* windowed = dynamic_cast<TWinControl*>(control))
            if (TControl* found = ControlOfPeer(*windowed, peer)) return found;
    }
    return nullptr;
}

// Whether control is inner or lies in it.
bool IsWithin(const TControl* control, const TControl& outer) {
    for (; control != nullptr; control = control->Parent())
        if (control == &outer) return true;
    return false;
}

void CollectFocusOrder(const TWinControl& parent, std::vector<TWinControl*>& order) {
    for (TWinControl* control : parent.TabList()) {
        order.push_back(control);
        CollectFocusOrder(*control, order);
    }
}

}  // namespace

const TClassInfo& TControlScrollBar::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TControlScrollBar>("TControlScrollBar", &TPersistent::StaticClassInfo())
            .Bool("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible, true)
            .Build();
    return info;
}

TForm::TForm(TComponent* owner) : TWinControl(owner) { SetVisible(false); }

TForm::~TForm() {
    if (OnDestroy) OnDestroy(this);
    if (GetCaptureControl() != nullptr && GetCaptureControl()->ParentForm() == this) SetCaptureControl(nullptr);
    DestroyPeers();
    if (FHandle != 0) platform::DestroyTopLevelWindow(FHandle);
}

const TClassInfo& TForm::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TForm>("TForm", &TWinControl::StaticClassInfo())
            .Reference("ActiveControl", &TForm::ActiveControl, &TForm::SetActiveControl)
            .SetOf("BorderIcons", &TForm::BorderIcons, &TForm::SetBorderIcons, kBorderIconNames,
                   std::optional(TBorderIcons{biSystemMenu, biMinimize, biMaximize}))
            .Enum("BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle, kBorderStyleNames,
                  std::optional(bsSizeable))
            .String("Caption", &TForm::Caption, &TForm::SetCaption)
            .Integer("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight)
            .Integer("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth)
            .Integer("Color", &TForm::Color, &TForm::SetColor, clBtnFace, ColorIdents())
            .Object("Font", [](TForm& form) { return form.Font(); })
            .Object("HorzScrollBar", &TForm::HorzScrollBar)
            .Object("VertScrollBar", &TForm::VertScrollBar)
            .Bool("KeyPreview", &TForm::KeyPreview, &TForm::SetKeyPreview, false)
            .Bool("OldCreateOrder", &TForm::OldCreateOrder, &TForm::SetOldCreateOrder)
            .Enum("Position", &TForm::Position, &TForm::SetPosition, kPositionNames, std::optional(poDesigned))
            .Integer("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch)
            .Integer("TextHeight", &TForm::TextHeight, &TForm::SetTextHeight)
            .Bool("Visible", &TForm::Visible, &TForm::SetVisible, false)
            .Event("OnActivate", &TForm::OnActivate)
            .Event("OnClose", &TForm::OnClose)
            .Event("OnCreate", &TForm::OnCreate)
            .Event("OnDeactivate", &TForm::OnDeactivate)
            .Event("OnDestroy", &TForm::OnDestroy)
            .Event("OnShow", &TForm::OnShow)
            .Build();
    return info;
}

void TForm::LoadDefinition() {
    std::string name = ClassInfo().Name();
    if (name.starts_with('T')) name.erase(0, 1);
    ReadComponentResource(*this, name + ".def");
    AlignControls();
    try {
        if (OnCreate) OnCreate(this);
    } catch (const Exception& error) {
        Application->HandleException(error);
    }
}

void TForm::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    Invalidate();
}

void TForm::SetActiveControl(TWinControl* control) {
    if (control != nullptr && (control == this || control->ParentForm() != this))
        throw EInvalidOperation("Cannot make " + control->Name() + " the active control: it is not on the form");
    FActiveControl = control;
    if (FHandle != 0 && control != nullptr) FocusControl(control);
}

void TForm::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    TWinControl::SetBounds(left, top, width, height);
    if (FHandle != 0) platform::SetWindowBounds(FHandle, BoundsRect());
}

void TForm::Show() {
    if (FHandle != 0 && Visible()) return;
    if (FHandle == 0) {
        if (FPosition == poScreenCenter)
            TWinControl::SetBounds((Screen.Width() - Width()) / 2, (Screen.Height() - Height()) / 2, Width(), Height());
        FHandle = platform::CreateTopLevelWindow(
            BoundsRect(), FBorderStyle == bsNone ? platform::BorderKind::None : platform::BorderKind::Dialog, FCaption);
        CreatePeers();
    }
    if (OnShow) OnShow(this);
    TControl::SetVisible(true);
    platform::SetWindowVisible(FHandle, true);
    if (FFocused == nullptr) {
        TWinControl* first = FActiveControl;
        for (TWinControl* candidate : FocusOrder())
            if (first == nullptr && candidate->TabStop() && candidate->CanFocus()) first = candidate;
        if (first != nullptr) FocusControl(first);
    }
}

void TForm::Hide() {
    TControl::SetVisible(false);
    if (FHandle != 0) platform::SetWindowVisible(FHandle, false);
}

void TForm::Close() {
    TCloseAction action = caHide;
    if (OnClose) OnClose(this, action);
    if (action == caNone) return;
    if (Application != nullptr && Application->MainForm() == this) Application->Terminate();
    else Hide();
}

std::vector<TWinControl*> TForm::FocusOrder() const {
    std::vector<TWinControl*> order;
    CollectFocusOrder(*this, order);
    return order;
}

void TForm::FocusControl(TWinControl* control) {
    if (control == FFocused) {
        if (FExiting) FFocusKept = true;
        return ShowNativeFocus();
    }
    if (FExiting) return;  // the exit check decides where the focus goes
    if (FFocused != nullptr) {
        FExiting = true;
        FFocusKept = false;
        FEntering = control;
        try {
            FFocused->CMExit();
        } catch (...) {
            FExiting = false;
            if (const auto target = std::exchange(FEntering, std::nullopt)) EnterControl(*target);
            throw;
        }
        FExiting = false;
        const auto target = std::exchange(FEntering, std::nullopt);
        if (FFocusKept || !target) return ShowNativeFocus();  // kept, or the control asked for left the form
        control = *target;
    }
    EnterControl(control);
}

void TForm::ControlLeaving(const TControl& control) {
    if (IsWithin(FActiveControl, control)) FActiveControl = nullptr;
    if (FEntering && IsWithin(*FEntering, control)) FEntering.reset();
    if (IsWithin(FFocused, control)) {
        FFocused = nullptr;
        ShowNativeFocus();
    }
}

void TForm::EnterControl(TWinControl* control) {
    FFocused = control;
    ShowNativeFocus();
    if (control != nullptr) control->DoEnter();
}

void TForm::ShowNativeFocus() const {
    if (FHandle != 0) platform::FocusPeer(FHandle, FFocused != nullptr ? FFocused->Peer() : 0);
}

void TForm::SelectNext(bool forward) {
    std::vector<TWinControl*> candidates;
    for (TWinControl* control : FocusOrder())
        if (control == FFocused || (control->TabStop() && control->CanFocus())) candidates.push_back(control);
    if (candidates.empty() || (candidates.size() == 1 && candidates.front() == FFocused)) return;
    auto current = std::find(candidates.begin(), candidates.end(), FFocused);
    size_t index = current == candidates.end() ? (forward ? candidates.size() - 1 : 0)
                                               : static_cast<size_t>(current - candidates.begin());
    index = forward ? (index + 1) % candidates.size() : (index + candidates.size() - 1) % candidates.size();
    FocusControl(candidates[index]);
}

bool TForm::BroadcastDialogKey(TWinControl& parent, uint16_t key) {
    for (TWinControl* control : parent.TabList())
        if (control->Enabled() && control->Visible() && (control->DialogKey(key) || BroadcastDialogKey(*control, key)))
            return true;
    return false;
}

void TForm::HandleEvent(const platform::Event& event) {
    using platform::EventKind;
    switch (event.Kind) {
    case EventKind::KeyDown: return KeyDownEvent(event.Key, ShiftOf(event.Shift));
    case EventKind::Char:
        if (std::exchange(FKeyTaken, false)) return;
        return CharEvent(event.Char);
    case EventKind::MouseDown:
    case EventKind::MouseUp:
    case EventKind::MouseMove: return MouseEvent(event);
    case EventKind::Activate:
        if (OnActivate) OnActivate(this);
        return;
    case EventKind::Deactivate:
        if (OnDeactivate) OnDeactivate(this);
        return;
    case EventKind::Resize: return ResizeEvent(event);
    case EventKind::Paint: return Repaint(event.Area);
    case EventKind::CloseRequest: return Close();
    case EventKind::PeerClick: return PeerClickEvent(event.Peer);
    case EventKind::PeerFocus: return PeerFocusEvent(event.Peer);
    case EventKind::MouseWheel:
    case EventKind::Timer:
    case EventKind::Quit: return;
    }
}

void TForm::KeyDownEvent(uint16_t key, TShiftState shift) {
    FKeyTaken = true;  // before any handler runs: one that raises has still taken the key
    const bool wanted = FFocused != nullptr && FFocused->WantsKey(key);
    if (key == VK_TAB && !wanted && !shift.Contains(ssAlt) && !shift.Contains(ssCtrl))
        return SelectNext(!shift.Contains(ssShift));
    if ((key == VK_RETURN || key == VK_ESCAPE) && !wanted && BroadcastDialogKey(*this, key)) return;
    FKeyTaken = false;
    TWinControl* target = FFocused != nullptr ? FFocused : this;
    if (FKeyPreview && target != this) {
        TWinControl::KeyDown(key, shift);
        if (key == 0) return;
    }
    target->KeyDown(key, shift);
}

void TForm::CharEvent(char key) {
    TWinControl* target = FFocused != nullptr ? FFocused : this;
    if (FKeyPreview && target != this) {
        TWinControl::KeyPress(key);
        if (key == 0) return;
    }
    target->KeyPress(key);
}

// The press asked for the focus first; when the exit check of the focused
// control kept it, or the control cannot take it, the press is void.
void TForm::PeerClickEvent(platform::PeerHandle peer) {
    TControl* control = ControlOfPeer(*this, peer);
    if (control == nullptr || (control->IsWindowed() && control != FFocused)) return;
    control->PeerClicked();
}

void TForm::PeerFocusEvent(platform::PeerHandle peer) {
    auto* control = dynamic_cast<TWinControl*>(ControlOfPeer(*this, peer));
    if (control != nullptr && control->CanFocus()) FocusControl(control);
    else ShowNativeFocus();
}

TControl* TForm::ControlAt(int32_t x, int32_t y) const {
    const TWinControl* parent = this;
    TControl* found = const_cast<TForm*>(this);
    for (bool descended = true; descended;) {
        descended = false;
        for (int i = parent->ControlCount() - 1; i >= 0; --i) {
            TControl* control = parent->Controls(i);
            if (!control->Visible() || !Contains(*control, x, y)) continue;
            found = control;
            if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
                parent = windowed;
                descended = true;
            }
            break;
        }
    }
    return found;
}

void TForm::MouseEvent(const platform::Event& event) {
    TControl* target = GetCaptureControl();
    if (target == nullptr || target->ParentForm() != this) target = ControlAt(event.X, event.Y);
    const TPoint origin = target->FormOrigin();
    const int32_t x = event.X - origin.X;
    const int32_t y = event.Y - origin.Y;
    const TShiftState shift = ShiftOf(event.Shift);
    switch (event.Kind) {
    case platform::EventKind::MouseDown: return target->MouseDown(ButtonOf(event.Button), shift, x, y);
    case platform::EventKind::MouseUp:
        target->MouseUp(ButtonOf(event.Button), shift, x, y);
        if (x >= 0 && y >= 0 && x < target->Width() && y < target->Height()) target->Click();
        return;
    default: return target->MouseMove(shift, x, y);
    }
}

void TForm::ResizeEvent(const platform::Event& event) {
    if (event.Width != Width() || event.Height != Height())
        TWinControl::SetBounds(Left(), Top(), event.Width, event.Height);
    else
        WMSize(event.SizeType);
}

void TForm::Repaint(const TRect& area) {
    FPaintingArea = area;
    try {
        PaintArea(area);
    } catch (...) {
        FPaintingArea.reset();
        throw;
    }
    FPaintingArea.reset();
    MarkDrawn(area);
}

void TForm::PaintWindow(const TRect& area) {
    TControlCanvas canvas(*this);
    canvas.Refresh();
    canvas.Brush().SetColor(FColor);
    canvas.FillRect(area);
}

void TForm::MarkDrawn(const TRect& area) {
    if (area.Right <= area.Left || area.Bottom <= area.Top) return;
    FDrawn = FDrawn ? Union(*FDrawn, area) : area;
}

void TForm::PresentDrawn() {
    if (!FDrawn || FHandle == 0) return;
    const TRect area = *FDrawn;
    FDrawn.reset();
    platform::PresentWindowRect(FHandle, area);
}
