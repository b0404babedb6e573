#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/colors.h"
#include "framework/controls.h"
#include "framework/parent_form.h"
#include "platform/Platform.h"

enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EInvalidOperation"; }
};

// A form's scroll bar; the saver's forms never scroll, so it only holds its flag.
class TControlScrollBar : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { FVisible = visible; }

private:
    bool FVisible = true;
};

class TForm;

// What a form asks of the application that owns it: closing the main form ends it.
class IFormOwner {
public:
    virtual bool IsMainForm(const TForm& form) const = 0;
    virtual void Terminate() = 0;

protected:
    ~IFormOwner() = default;
};

// A top-level window built from its stored definition.
class TForm : public TWinControl, public IParentForm {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // Reads the definition embedded for the form's class (TSaverForm: SaverForm.def).
    void LoadDefinition();

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style) { FBorderStyle = style; }
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons icons) { FBorderIcons = icons; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption) { FCaption = caption; }
    int32_t ClientWidth() const { return Width(); }
    void SetClientWidth(int32_t width) { SetWidth(width); }
    int32_t ClientHeight() const { return Height(); }
    void SetClientHeight(int32_t height) { SetHeight(height); }
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool preview) { FKeyPreview = preview; }
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }
    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool old) { FOldCreateOrder = old; }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int ppi) { FPixelsPerInch = ppi; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int height) { FTextHeight = height; }
    TControlScrollBar* HorzScrollBar() { return &FHorzScrollBar; }
    TControlScrollBar* VertScrollBar() { return &FVertScrollBar; }
    // Where the form's window lies among the others (platform::WindowLayer).
    // Set before the form is first shown: its window is made then.
    platform::WindowLayer Layer() const { return FLayer; }
    void SetLayer(platform::WindowLayer layer) { FLayer = layer; }
    // The form whose input this one hands on, once set: a secondary form on
    // another monitor, shown without being activated, whose keys, buttons,
    // moves and close requests reach the primary form in its own client
    // coordinates (TApplication::CreateSecondaryForm).
    TForm* PrimaryForm() const { return FPrimaryForm; }
    void SetPrimaryForm(TForm* primary) { FPrimaryForm = primary; }
    TWinControl* ActiveControl() const { return FActiveControl; }
    // Raises EInvalidOperation for a control that does not lie on the form.
    void SetActiveControl(TWinControl* control);

    platform::WindowHandle Handle() const override { return FHandle; }
    void Show();
    void Hide();
    void Close();
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

    TWinControl* FocusedControl() const override { return FFocused; }
    void FocusControl(TWinControl* control) override;
    void ControlLeaving(const TControl& control) override;
    // Tab and Shift+Tab: the next or previous control that can take the focus.
    void SelectNext(bool forward);

    // Puts what was drawn on the window since the last call on the screen.
    void PresentDrawn();

    const TRect* PaintingArea() const override { return FPaintingArea ? &*FPaintingArea : nullptr; }
    void MarkDrawn(const TRect& area) override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TNotifyEvent OnDestroy;

protected:
    IParentForm* AsForm() const override { return const_cast<TForm*>(this); }
    void PaintWindow(const TRect& area) override;

private:
    // Walks the platform's events to the form's controls (event_routing.cpp).
    friend struct EventRouting;

    void EnterControl(TWinControl* control);
    // Puts the platform's keyboard focus where the form's focus is.
    void ShowNativeFocus() const;
    void Repaint(const TRect& area);
    std::vector<TWinControl*> FocusOrder() const;

    platform::WindowHandle FHandle = 0;
    TBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    std::string FCaption;
    TColor FColor = clBtnFace;
    bool FKeyPreview = false;
    TPosition FPosition = poDesigned;
    platform::WindowLayer FLayer = platform::WindowLayer::Normal;
    TForm* FPrimaryForm = nullptr;
    bool FOldCreateOrder = false;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    TControlScrollBar FHorzScrollBar;
    TControlScrollBar FVertScrollBar;
    TWinControl* FActiveControl = nullptr;
    TWinControl* FFocused = nullptr;
    bool FExiting = false;  // the focused control's exit check runs
    std::optional<TWinControl*> FEntering;  // where the focus goes after that; reset when it left the form
    bool FFocusKept = false;
    bool FKeyTaken = false;  // by navigation or a dialog key, so its character is dropped
    std::optional<TRect> FPaintingArea;
    std::optional<TRect> FDrawn;
};
