#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/types.h"
#include "framework/canvas.h"
#include "framework/component.h"
#include "framework/control_types.h"
#include "framework/font.h"
#include "framework/notify_event.h"
#include "framework/parent_form.h"
#include "platform/Platform.h"

class TWinControl;

// Anything placed on a form: a rectangle in its parent's client area.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    TWinControl* Parent() const { return FParent; }
    void SetParent(TWinControl* parent);
    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override;
    // The form the control lies on (itself for a form); null when not on one.
    IParentForm* ParentForm() const;

    int32_t Left() const { return FLeft; }
    int32_t Top() const { return FTop; }
    int32_t Width() const { return FWidth; }
    int32_t Height() const { return FHeight; }
    void SetLeft(int32_t left) { SetBounds(left, FTop, FWidth, FHeight); }
    void SetTop(int32_t top) { SetBounds(FLeft, top, FWidth, FHeight); }
    void SetWidth(int32_t width) { SetBounds(FLeft, FTop, width, FHeight); }
    void SetHeight(int32_t height) { SetBounds(FLeft, FTop, FWidth, height); }
    // Every change of position or size passes here.
    virtual void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
    TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }
    // Where the control's (0, 0) lies in its form's client area.
    TPoint FormOrigin() const;

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool enabled);
    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool visible);
    virtual bool IsWindowed() const { return false; }

    // The control's own font; while ParentFont is set it follows its parent's,
    // and a change made to it directly clears ParentFont.
    TFont* Font() { return &FFont; }
    const TFont* Font() const { return &FFont; }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool parentFont);

    // The platform's native counterpart of a control it draws (a button, a
    // label...): 0 for the others, and until the form's window exists.
    platform::PeerHandle Peer() const { return FPeer; }
    // The form's window now exists, or is about to go: counterparts are created
    // container first and destroyed container last.
    virtual void CreatePeers();
    virtual void DestroyPeers();
    // The user pressed the control's native button or clicked its check box.
    virtual void PeerClicked() {}

    // Asks for the control's area to be repainted.
    virtual void Invalidate();

    // Mouse input in the control's client coordinates.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
    virtual void MouseMove(TShiftState shift, int32_t x, int32_t y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
    virtual void Click();

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    // A form answers itself, which makes it the parent form of what lies on it.
    virtual IParentForm* AsForm() const { return nullptr; }
    // Called after the size changed, before anything else hears of it.
    virtual void Resized() {}
    // Controls the platform draws name their kind of counterpart here.
    virtual std::optional<platform::PeerKind> NativeKind() const { return std::nullopt; }
    // Hands what the control shows (caption, text, check) to its new counterpart.
    virtual void PeerCreated() {}
    virtual void FontChanged();
    // Puts the counterpart where the control now lies.
    virtual void PlacePeers();

private:
    friend class TWinControl;
    void AdoptParentFont();
    // The nearest container with a counterpart, which this one's lies in; null: the window.
    const TControl* PeerContainer() const;
    TRect PeerBounds() const;

    TWinControl* FParent = nullptr;
    int32_t FLeft = 0;
    int32_t FTop = 0;
    int32_t FWidth = 0;
    int32_t FHeight = 0;
    TAlign FAlign = alNone;
    bool FEnabled = true;
    bool FVisible = true;
    TFont FFont;
    bool FParentFont = true;
    platform::PeerHandle FPeer = 0;
};

// A canvas onto the screen surface of a control's form: it draws inside the
// control, and during a repaint only inside the area being repainted.
class TControlCanvas : public TCanvas {
public:
    explicit TControlCanvas(TControl& control) : FControl(control) {}
    // Points the canvas at the form's current surface; drawing calls it first.
    void Refresh();

protected:
    void Changed(const TArea& area) override;

private:
    TControl& FControl;
};

// A control without a window of its own, drawn on its parent.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner) : TControl(owner), FCanvas(*this) {}
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    TCanvas& Canvas();
    virtual void Paint() {}

private:
    TControlCanvas FCanvas;
};

// A control that has its own window (and so can hold the focus and children).
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner) : TControl(owner) {}
    ~TWinControl() override;
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    bool IsWindowed() const override { return true; }

    // Windowless children in their list order, then windowed ones.
    int ControlCount() const { return static_cast<int>(FGraphicControls.size() + FWinControls.size()); }
    // Raises EListError for an index outside the list.
    TControl* Controls(int index) const;
    std::vector<TComponent*> GetChildren(const TComponent* root) const override;

    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int order);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool tabStop) { FTabStop = tabStop; }
    bool Focused() const;
    bool CanFocus() const;
    virtual void SetFocus();
    // Windowed children in tab order.
    std::vector<TWinControl*> TabList() const;

    void CreatePeers() override;
    void DestroyPeers() override;

    // The resize notification with its size type (0 restored, 1 minimised,
    // 2 maximised, 3 and 4 another window maximised or restored).
    virtual void WMSize(int sizeType);
    void AlignControls();
    // Where aligned children are laid out.
    virtual TRect AlignArea() const { return ClientRect(); }

    // Paints this control and its children, clipped to area (form coordinates).
    void PaintArea(const TRect& area);
    // Paints every pixel of its client, so its parent leaves that area to it.
    virtual bool IsOpaque() const { return false; }

    // Keys for the focused control.
    virtual void KeyDown(uint16_t& key, TShiftState shift);
    virtual void KeyPress(char& key);
    // Enter, Escape and the like offered to every control before the key handlers;
    // true when taken.
    virtual bool DialogKey(uint16_t key);
    // Tab or Enter that the focused control takes as typing instead of leaving
    // it to the form's navigation and dialog keys.
    virtual bool WantsKey(uint16_t) const { return false; }
    // The focus arrives, or is about to leave (and may be taken back here).
    virtual void DoEnter();
    virtual void CMExit();

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

protected:
    void Resized() override { WMSize(0); }
    virtual void PaintWindow(const TRect& area);
    // The parts of area (form coordinates) that no visible opaque child covers.
    std::vector<TRect> UncoveredArea(const TRect& area) const;
    // Children that follow the font hear of a change.
    void FontChanged() override;
    // A container without a counterpart of its own moves its children's.
    void PlacePeers() override;

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    std::vector<TControl*> FGraphicControls;
    std::vector<TWinControl*> FWinControls;
    int FTabOrder = -1;
    bool FTabStop = false;
};

// A windowed control that paints itself on its canvas.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* owner) : TWinControl(owner), FCanvas(*this) {}
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    TCanvas& Canvas();
    virtual void Paint() {}

protected:
    void PaintWindow(const TRect& area) override;

private:
    TControlCanvas FCanvas;
};

// An alignment as the platform's controls take it.
platform::PeerAlignment PeerAlignmentOf(TAlignment alignment);

// The control holding the mouse capture, if any: it gets every mouse event.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* control);
