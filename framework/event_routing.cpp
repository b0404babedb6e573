#include "framework/event_routing.h"

#include <cmath>
#include <utility>

#include "framework/forms.h"

using platform::Event;
using platform::EventKind;

namespace {

TForm* FormOfWindow(const TComponent& owner, platform::WindowHandle window) {
    for (int i = 0; i < owner.ComponentCount(); ++i)
        if (auto* form = dynamic_cast<TForm*>(owner.Components(i));
            form != nullptr && form->Handle() == window && window != 0)
            return form;
    return nullptr;
}

TMouseButton ButtonOf(platform::MouseButton button) {
    switch (button) {
    case platform::MouseButton::Right: return mbRight;
    case platform::MouseButton::Middle: return mbMiddle;
    case platform::MouseButton::Left: break;
    }
    return mbLeft;
}

// Offered depth first in tab order to the controls that are enabled and visible.
bool BroadcastDialogKey(TWinControl& parent, uint16_t key) {
    for (TWinControl* control : parent.TabList())
        if (control->Enabled() && control->Visible() && (control->DialogKey(key) || BroadcastDialogKey(*control, key)))
            return true;
    return false;
}

// The focused control, or the form itself while nothing has the focus.
TWinControl& KeyTarget(TForm& form) {
    TWinControl* focused = form.FocusedControl();
    return focused != nullptr ? *focused : form;
}

// With KeyPreview the form's own handler sees the key before the focused
// control, and clearing it there keeps it from the control.
void FormKeyDown(TForm& form, uint16_t& key, TShiftState shift) {
    TWinControl& target = KeyTarget(form);
    if (form.KeyPreview() && &target != &form) {
        form.TWinControl::KeyDown(key, shift);
        if (key == 0) return;
    }
    target.KeyDown(key, shift);
}

void FormKeyPress(TForm& form, char key) {
    TWinControl& target = KeyTarget(form);
    if (form.KeyPreview() && &target != &form) {
        form.TWinControl::KeyPress(key);
        if (key == 0) return;
    }
    target.KeyPress(key);
}

bool Contains(const TControl& control, int32_t x, int32_t y) {
    const TPoint origin = control.FormOrigin();
    return x >= origin.X && y >= origin.Y && x < origin.X + control.Width() && y < origin.Y + control.Height();
}

// The topmost visible control under the point, the form where there is none.
TControl* ControlAt(TForm& form, int32_t x, int32_t y) {
    const TWinControl* parent = &form;
    TControl* found = &form;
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

TControl* ControlOfPeer(const TWinControl& parent, platform::PeerHandle peer) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* control = parent.Controls(i);
        if (control->Peer() == peer) return control;
        if (auto* windowed = dynamic_cast<TWinControl*>(control))
            if (TControl* found = ControlOfPeer(*windowed, peer)) return found;
    }
    return nullptr;
}

}  // namespace

// One function per kind of event, its steps in order. A friend of TForm, whose
// routing state it keeps.
struct EventRouting {
    static void Route(TForm& form, const Event& event) {
        switch (event.Kind) {
        case EventKind::KeyDown: return KeyDown(form, event.Key, ShiftStateOf(event.Modifiers));
        case EventKind::Char: return Char(form, event.Char);
        case EventKind::MouseDown:
        case EventKind::MouseUp:
        case EventKind::MouseMove: return Mouse(form, event);
        case EventKind::Activate:
            if (form.OnActivate) form.OnActivate(&form);
            return;
        case EventKind::Deactivate:
            if (form.OnDeactivate) form.OnDeactivate(&form);
            return;
        case EventKind::Resize: return Resize(form, event);
        case EventKind::Paint: return form.Repaint(event.Area);
        case EventKind::CloseRequest: return form.Close();
        case EventKind::PeerClick: return PeerClick(form, event.Peer);
        case EventKind::PeerFocus: return PeerFocus(form, event.Peer);
        case EventKind::MouseWheel:
        case EventKind::Timer:
        case EventKind::Quit: return;
        }
    }

    // The form's navigation and dialog keys come first; any other key goes
    // through the form's key handlers, and what they leave of it ends here.
    static void KeyDown(TForm& form, uint16_t key, TShiftState shift) {
        if (TakeDialogKey(form, key, shift)) return;
        FormKeyDown(form, key, shift);
    }

    // Tab moves the focus, Enter and Escape go to the controls' dialog keys,
    // unless the focused control wants them as typing. A key taken so drops
    // the character that follows it.
    static bool TakeDialogKey(TForm& form, uint16_t key, TShiftState shift) {
        form.FKeyTaken = true;  // before any handler runs: one that raises has still taken the key
        const TWinControl* focused = form.FocusedControl();
        const bool wanted = focused != nullptr && focused->WantsKey(key);
        if (key == VK_TAB && !wanted && !shift.Contains(ssAlt) && !shift.Contains(ssCtrl)) {
            form.SelectNext(!shift.Contains(ssShift));
            return true;
        }
        if ((key == VK_RETURN || key == VK_ESCAPE) && !wanted && BroadcastDialogKey(form, key)) return true;
        form.FKeyTaken = false;
        return false;
    }

    static void Char(TForm& form, char key) {
        if (std::exchange(form.FKeyTaken, false)) return;
        FormKeyPress(form, key);
    }

    // The control holding the capture takes every mouse event of its form, and
    // otherwise the control under the pointer; a button released inside the
    // control clicks it.
    static void Mouse(TForm& form, const Event& event) {
        TControl* target = GetCaptureControl();
        if (target == nullptr || target->ParentForm() != &form) target = ControlAt(form, event.X, event.Y);
        const TPoint origin = target->FormOrigin();
        const int32_t x = event.X - origin.X;
        const int32_t y = event.Y - origin.Y;
        const TShiftState shift = ShiftStateOf(event.Modifiers);
        switch (event.Kind) {
        case EventKind::MouseDown: return target->MouseDown(ButtonOf(event.Button), shift, x, y);
        case EventKind::MouseUp:
            target->MouseUp(ButtonOf(event.Button), shift, x, y);
            if (x >= 0 && y >= 0 && x < target->Width() && y < target->Height()) target->Click();
            return;
        default: return target->MouseMove(shift, x, y);
        }
    }

    // The window has its new size already, so the form takes it without
    // handing it back to the platform.
    static void Resize(TForm& form, const Event& event) {
        if (event.Width != form.Width() || event.Height != form.Height())
            form.TWinControl::SetBounds(form.Left(), form.Top(), event.Width, event.Height);
        else
            form.WMSize(event.SizeType);
    }

    // The press asked for the focus first; when the exit check of the focused
    // control kept it, or the control cannot take it, the press is void.
    static void PeerClick(TForm& form, platform::PeerHandle peer) {
        TControl* control = ControlOfPeer(form, peer);
        if (control == nullptr || (control->IsWindowed() && control != form.FocusedControl())) return;
        control->PeerClicked();
    }

    // A control that cannot take the focus leaves the native focus where the
    // form's is.
    static void PeerFocus(TForm& form, platform::PeerHandle peer) {
        auto* control = dynamic_cast<TWinControl*>(ControlOfPeer(form, peer));
        if (control != nullptr && control->CanFocus()) form.FocusControl(control);
        else form.ShowNativeFocus();
    }
};

namespace {

// From the form's pixels through the forms' common space to the primary's
// pixels: each window's pixels may be of another scale (WindowScale).
void MoveToPrimaryPixels(const TForm& form, const TForm& primary, Event& event) {
    const double scale = platform::WindowScale(form.Handle());
    const double primaryScale = platform::WindowScale(primary.Handle());
    event.X = static_cast<int32_t>(std::lround((event.X / scale + form.Left() - primary.Left()) * primaryScale));
    event.Y = static_cast<int32_t>(std::lround((event.Y / scale + form.Top() - primary.Top()) * primaryScale));
}

// A secondary form's input is its primary's, so that one set of close rules
// runs on one origin; the secondary is never the active form.
void RouteSecondaryEvent(TForm& form, TForm& primary, Event event) {
    switch (event.Kind) {
    case EventKind::MouseDown:
    case EventKind::MouseUp:
    case EventKind::MouseMove:
        MoveToPrimaryPixels(form, primary, event);
        [[fallthrough]];
    case EventKind::KeyDown:
    case EventKind::Char:
    case EventKind::MouseWheel:
    case EventKind::CloseRequest: event.Window = primary.Handle(); return EventRouting::Route(primary, event);
    case EventKind::Activate:
    case EventKind::Deactivate: return;
    default: return EventRouting::Route(form, event);
    }
}

}  // namespace

void RouteEvent(const TComponent& owner, const Event& event) {
    TForm* form = FormOfWindow(owner, event.Window);
    if (form == nullptr) return;
    if (TForm* primary = form->PrimaryForm()) return RouteSecondaryEvent(*form, *primary, event);
    EventRouting::Route(*form, event);
}
