#pragma once

#include "base/platform_events.h"
#include "base/types.h"

class TControl;
class TWinControl;

// The form a control lies on, as its controls see it: they draw on its window
// and ask it for the focus, but never need the rest of it.
class IParentForm {
public:
    // 0 until the window exists (from the first Show on).
    virtual platform::WindowHandle Handle() const = 0;
    bool HandleAllocated() const { return Handle() != 0; }

    // The area being repainted, while a repaint runs.
    virtual const TRect* PaintingArea() const = 0;
    // Drawn since the last present: the area joins what goes on the screen next.
    virtual void MarkDrawn(const TRect& area) = 0;

    virtual TWinControl* FocusedControl() const = 0;
    // The exit check of the control losing the focus runs first and may keep it.
    virtual void FocusControl(TWinControl* control) = 0;
    // The control is leaving the form with its children, destroyed or moved to
    // another form or none: the focus, the active control and a focus move under
    // way let go of them (the focus returns to the form itself).
    virtual void ControlLeaving(const TControl& control) = 0;

protected:
    ~IParentForm() = default;
};
