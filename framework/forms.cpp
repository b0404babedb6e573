/*
 * Runs a top-level form from its stored definition through window creation, showing, focus changes
 * and painting to destruction. The native window is made on the first Show; until then bounds,
 * focus and the active control are only remembered. Focus changes go through FocusControl, which
 * lets the old control's exit check finish before the new one is entered. Painting adds to a
 * pending area that PresentDrawn later hands to the platform.
 */
#include "framework/forms.h"

#include <algorithm>

#include "framework/color_idents.h"
#include "framework/definition_reader.h"
#include "framework/screen.h"

namespace {

// The names in these tables stand in the order of their enumerators in forms.h, and the two must
// change together.
constexpr const char* kBorderStyleNames[] = {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow",
                                             "bsSizeToolWin"};
constexpr const char* kPositionNames[] = {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                                          "poScreenCenter"};
constexpr const char* kBorderIconNames[] = {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"};

// Whether control is outer or lies in it.
bool IsWithin(const TControl* control, const TControl& outer) {
    for (; control != nullptr; control = control->Parent())
        if (control == &outer) return true;
    return false;
}

// Puts each control before the ones nested in it: a panel A holding A1 and A2, followed by B,
// gives A, A1, A2, B.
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

// A new form starts hidden, in line with the default of false declared for its Visible property.
TForm::TForm(TComponent* owner) : TWinControl(owner) { SetVisible(false); }

TForm::~TForm() {
    // The handler runs first, while the form's controls and window still exist. The capture is
    // released next so that it does not keep pointing into a form that is gone, and the peers go
    // before the window that holds them.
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
    // Alignment waits until the whole definition is read, when the final sizes and all the
    // controls are known.
    AlignControls();
}

void TForm::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    Invalidate();
}

void TForm::SetActiveControl(TWinControl* control) {
    // The form itself is refused as well as controls of other forms; null is accepted and clears
    // the choice.
    if (control != nullptr && (control == this || control->ParentForm() != this))
        throw EInvalidOperation("Cannot make " + control->Name() + " the active control: it is not on the form");
    FActiveControl = control;
    // Without a window the control is only remembered, and Show gives it the focus later.
    if (FHandle != 0 && control != nullptr) FocusControl(control);
}

void TForm::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    TWinControl::SetBounds(left, top, width, height);
    if (FHandle != 0) platform::SetWindowBounds(FHandle, BoundsRect());
}

void TForm::Show() {
    if (FHandle != 0 && Visible()) return;
    if (FHandle == 0) {
        // Centring happens only when the window is made, so hiding and showing again keeps the
        // position. On a screen 1920 wide, a form 640 wide gets Left = (1920 - 640) / 2 = 640.
        if (FPosition == poScreenCenter)
            TWinControl::SetBounds((Screen.Width() - Width()) / 2, (Screen.Height() - Height()) / 2, Width(), Height());
        FHandle = platform::CreateTopLevelWindow(
            BoundsRect(), FBorderStyle == bsNone ? platform::BorderKind::None : platform::BorderKind::Dialog, FCaption,
            FLayer);
        CreatePeers();
    }
    // The handler runs before the window appears, so what it changes is in place at the first
    // sight of the form.
    if (OnShow) OnShow(this);
    TControl::SetVisible(true);
    if (FPrimaryForm != nullptr) platform::ShowWindowInactive(FHandle);
    else platform::SetWindowVisible(FHandle, true);
    // A focus kept from an earlier showing, or set by OnShow, stays. Otherwise ActiveControl wins,
    // and failing that the first control in tab order that is a tab stop and can take the focus.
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

// The action starts as caHide, so a form without a handler hides. A handler that sets caNone keeps
// the form open, and the main form ends the application instead of hiding.
void TForm::Close() {
    TCloseAction action = caHide;
    if (OnClose) OnClose(this, action);
    if (action == caNone) return;
    auto* application = dynamic_cast<IFormOwner*>(Owner());
    if (application != nullptr && application->IsMainForm(*this)) application->Terminate();
    else Hide();
}

std::vector<TWinControl*> TForm::FocusOrder() const {
    std::vector<TWinControl*> order;
    CollectFocusOrder(*this, order);
    return order;
}

// CMExit can run code that calls back into this method. While it runs, a request for the control
// being left marks the focus as kept, and requests for others are ignored; the outcome is settled
// once the check returns.
void TForm::FocusControl(TWinControl* control) {
    if (control == FFocused) {
        if (FExiting) FFocusKept = true;
        return ShowNativeFocus();
    }
    if (FExiting) return;  // the exit check decides where the focus goes
    if (FFocused != nullptr) {
        FExiting = true;
        FFocusKept = false;
        // An empty optional differs from one holding null: null is a valid request for no focus,
        // while empty means that ControlLeaving withdrew the target during the check.
        FEntering = control;
        try {
            FFocused->CMExit();
        } catch (...) {
            FExiting = false;
            // An exit check that throws does not hold the focus: the target is still entered if it
            // is on the form, and then the exception goes on.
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

// Drops each reference to the control or to anything nested in it, so removing a container also
// clears a focus deep inside it. The exit check is not run for a control that leaves this way.
void TForm::ControlLeaving(const TControl& control) {
    if (IsWithin(FActiveControl, control)) FActiveControl = nullptr;
    if (FEntering && IsWithin(*FEntering, control)) FEntering.reset();
    if (IsWithin(FFocused, control)) {
        FFocused = nullptr;
        ShowNativeFocus();
    }
}

void TForm::EnterControl(TWinControl* control) {
    // The focus is recorded and shown natively before DoEnter, so code run on entry sees the new
    // state and may move the focus again.
    FFocused = control;
    ShowNativeFocus();
    if (control != nullptr) control->DoEnter();
}

void TForm::ShowNativeFocus() const {
    if (FHandle != 0) platform::FocusPeer(FHandle, FFocused != nullptr ? FFocused->Peer() : 0);
}

void TForm::SelectNext(bool forward) {
    std::vector<TWinControl*> candidates;
    // The focused control is listed even if it is no tab stop, because its place is where the step
    // starts.
    for (TWinControl* control : FocusOrder())
        if (control == FFocused || (control->TabStop() && control->CanFocus())) candidates.push_back(control);
    if (candidates.empty() || (candidates.size() == 1 && candidates.front() == FFocused)) return;
    auto current = std::find(candidates.begin(), candidates.end(), FFocused);
    // With no focus the start is chosen so that one step lands on an end: forward from the last to
    // the first, backward from the first to the last.
    size_t index = current == candidates.end() ? (forward ? candidates.size() - 1 : 0)
                                               : static_cast<size_t>(current - candidates.begin());
    // With three candidates, forward from 2 gives (2 + 1) % 3 = 0 and backward from 0 gives (0 + 3
    // - 1) % 3 = 2. Adding the size first keeps the unsigned index from wrapping below zero.
    index = forward ? (index + 1) % candidates.size() : (index + candidates.size() - 1) % candidates.size();
    FocusControl(candidates[index]);
}

void TForm::Repaint(const TRect& area) {
    // The area is set only while painting runs and is cleared on an exception too, so PaintingArea
    // never reports a finished paint. Only a completed paint is marked as drawn.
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

// Like a window that clips its children, the form leaves what an opaque child
// covers to that child: a full-screen stage would otherwise cost a whole
// fill of the form's colour on every repaint.
void TForm::PaintWindow(const TRect& area) {
    TControlCanvas canvas(*this);
    canvas.Refresh();
    canvas.Brush().SetColor(FColor);
    for (const TRect& piece : UncoveredArea(area)) canvas.FillRect(piece);
}

void TForm::MarkDrawn(const TRect& area) {
    // An empty area must not start a pending one; later areas are merged into a single rectangle.
    if (IsEmptyRect(area)) return;
    FDrawn = FDrawn ? UnionRects(*FDrawn, area) : area;
}

void TForm::PresentDrawn() {
    if (!FDrawn || FHandle == 0) return;
    const TRect area = *FDrawn;
    // Cleared before the platform call, from a copy, so anything marked during that call waits for
    // the next one. Without a window the area stays pending.
    FDrawn.reset();
    platform::PresentWindowRect(FHandle, area);
}
