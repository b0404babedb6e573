// The saver's own windows on Xlib. A window's client area is an image in our
// memory (x11_image.h), put on the window a rectangle at a time with no round
// trip to the server.

#include "platform/linux/x11/own_window.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/linux/core/cursor.h"
#include "platform/linux/core/events.h"
#include "platform/linux/core/key_input.h"
#include "platform/linux/core/keysyms.h"
#include "platform/linux/x11/x11_display.h"
#include "platform/linux/x11/x11_monitors.h"
#include "platform/linux/x11/x11_window.h"
// Xlib last: its macros (None) would clash with the names above.
#include "platform/linux/x11/x11_hints.h"
#include "platform/linux/x11/x11_image.h"

#include <X11/Xutil.h>
#include <X11/cursorfont.h>

namespace platform::x11 {
namespace {

constexpr long kEventMask = KeyPressMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                            EnterWindowMask | ExposureMask | StructureNotifyMask | FocusChangeMask |
                            VisibilityChangeMask;

struct TOwnWindowsState {
    WindowHandle Active = 0;  // the one with the input focus; 0 for none
    // Each made the first time it is wanted (CursorOfTheMoment).
    Cursor Blank = 0;
    Cursor Arrow = 0;
    Cursor Watch = 0;
};

TOwnWindowsState& State() {
    static TOwnWindowsState state;
    return state;
}

void Activate(WindowHandle window) {
    if (State().Active == window) return;
    State().Active = window;
    Post(EventKind::Activate, window);
}

Cursor BlankCursor(Display& display) {
    const char noBits[1] = {0};
    const Pixmap empty = XCreateBitmapFromData(&display, DefaultRootWindow(&display), noBits, 1, 1);
    XColor black{};
    const Cursor cursor = XCreatePixmapCursor(&display, empty, empty, &black, &black, 0, 0);
    XFreePixmap(&display, empty);
    return cursor;
}

// Each made the first time it is wanted: a theme's cursor is a file to read
// and pictures to send, the hourglass an animation of many.
Cursor CursorOfTheMoment(Display& display) {
    TOwnWindowsState& state = State();
    if (!CursorShown()) return state.Blank != 0 ? state.Blank : (state.Blank = BlankCursor(display));
    if (HourGlassCursor())
        return state.Watch != 0 ? state.Watch : (state.Watch = XCreateFontCursor(&display, XC_watch));
    return state.Arrow != 0 ? state.Arrow : (state.Arrow = XCreateFontCursor(&display, XC_left_ptr));
}

MouseButton ButtonOf(unsigned button) {
    if (button == Button3) return MouseButton::Right;
    if (button == Button2) return MouseButton::Middle;
    return MouseButton::Left;
}

// Focus moves of a keyboard grab (a window manager's switcher) are no change of the active window.
bool Passing(const XFocusChangeEvent& focus) {
    return focus.mode == NotifyGrab || focus.mode == NotifyUngrab || focus.detail == NotifyPointer;
}

class TOwnWindow final : public TX11Window {
public:
    TOwnWindow(Display& display, WindowHandle handle, const TRect& bounds, const std::string& caption,
               WindowLayer layer)
        : TX11Window(handle), FDisplay(display), FBounds(bounds), FImage(display),
          FFullScreen(layer == WindowLayer::FullScreen) {
        FImage.SetSize(static_cast<int32_t>(Width()), static_cast<int32_t>(Height()));
        XSetWindowAttributes attributes{};
        attributes.background_pixel = BlackPixel(&display, DefaultScreen(&display));
        attributes.event_mask = kEventMask;
        FWindow = XCreateWindow(&display, DefaultRootWindow(&display), bounds.Left, bounds.Top, Width(), Height(), 0,
                                CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
        WriteWindowHints(display, FWindow, caption);
        WriteFullScreen(display, FWindow, FFullScreen);
        KnownAs(FWindow);
    }

    // Off the screen before anything else: what follows takes its time. A
    // window no longer viewable loses the pointer grab with it.
    ~TOwnWindow() override {
        XUnmapWindow(&FDisplay, FWindow);
        XFlush(&FDisplay);
        if (State().Active == FHandle) State().Active = 0;
        XDestroyWindow(&FDisplay, FWindow);
        XFlush(&FDisplay);
    }

    void SetBounds(const TRect& bounds) override {
        const bool resized = bounds.Right - bounds.Left != FBounds.Right - FBounds.Left ||
                             bounds.Bottom - bounds.Top != FBounds.Bottom - FBounds.Top;
        FBounds = bounds;
        XMoveResizeWindow(&FDisplay, FWindow, bounds.Left, bounds.Top, Width(), Height());
        if (resized) FImage.SetSize(static_cast<int32_t>(Width()), static_cast<int32_t>(Height()));
        XFlush(&FDisplay);
    }

    void SetVisible(bool visible) override {
        FShown = visible;
        if (visible) XMapRaised(&FDisplay, FWindow);
        else XUnmapWindow(&FDisplay, FWindow);
        XFlush(&FDisplay);
        // Active at once, as a shown window is on Windows: the pointer's
        // position, reported as the window appears under it, then comes after
        // the activation and is the first one the form sees.
        if (visible) Activate(FHandle);
    }

    // Another monitor's part of the full-screen saver: no window manager
    // places it, and it never takes the focus, which stays with the primary.
    void ShowInactive() override {
        FShown = true;
        FSecondary = true;
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        XChangeWindowAttributes(&FDisplay, FWindow, CWOverrideRedirect, &attributes);
        XMapRaised(&FDisplay, FWindow);
        XFlush(&FDisplay);
    }

    TSurface Surface() override { return FImage.Surface(); }

    void Present(const TRect& area) override {
        FImage.Put(FWindow, area);
        FlushBeforeWait();
    }

    void CaptureChanged(bool captured) override {
        if (captured) GrabPointer();
        else XUngrabPointer(&FDisplay, CurrentTime);
        XFlush(&FDisplay);
    }

    // Only a window on the screen shows one: a saver is shown with the
    // hourglass of its sound's start and hides the cursor as it activates.
    void RefreshCursor() override {
        if (!FViewable) return;
        XDefineCursor(&FDisplay, FWindow, CursorOfTheMoment(FDisplay));
        XFlush(&FDisplay);
    }

    void MonitorsChanged() override {
        if (FFullScreen) Post(EventKind::CloseRequest, FHandle);
    }

    void Translate(XEvent& event) override {
        switch (event.type) {
        case KeyPress: return TranslateKey(event.xkey);
        case ButtonPress:
        case ButtonRelease: return TranslateButton(event.xbutton);
        case MotionNotify:
            return PostMouse(EventKind::MouseMove, event.xmotion.x, event.xmotion.y, event.xmotion.state);
        // Where the pointer rests as the window appears under it: the first
        // position the form sees.
        case EnterNotify:
            if (event.xcrossing.mode == NotifyNormal)
                PostMouse(EventKind::MouseMove, event.xcrossing.x, event.xcrossing.y, event.xcrossing.state);
            return;
        case FocusIn:
            if (!Passing(event.xfocus)) Activate(FHandle);
            return;
        case FocusOut:
            if (Passing(event.xfocus)) return;
            if (State().Active == FHandle) State().Active = 0;
            return Post(EventKind::Deactivate, FHandle);
        case Expose: return Exposed(event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height);
        case ConfigureNotify: return Reconfigured(event.xconfigure);
        case MapNotify: return Mapped();
        case UnmapNotify: FViewable = false; return;
        case ClientMessage:
            if (IsDeleteRequest(FDisplay, event.xclient)) Post(EventKind::CloseRequest, FHandle);
            return;
        default: return;
        }
    }

private:
    unsigned Width() const { return static_cast<unsigned>(std::max(1, FBounds.Right - FBounds.Left)); }
    unsigned Height() const { return static_cast<unsigned>(std::max(1, FBounds.Bottom - FBounds.Top)); }

    // A window that is not full screen (a preview inside another program's
    // dialog) leaves the pointer to the others: there a capture only steers
    // our own windows' events, as X's implicit grab keeps a pressed button's.
    // A full-screen one holds it over every monitor, so that the events over
    // the others' windows come here, in this window's coordinates.
    void GrabPointer() {
        if (!FViewable || !FFullScreen) return;
        XGrabPointer(&FDisplay, FWindow, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync,
                     GrabModeAsync, 0, 0, CurrentTime);
    }

    // Without a window manager nothing else gives the window the focus, and
    // the form would never hear that it is active. Only a viewable window can
    // take it, or the pointer. A full-screen one holds the keyboard too, and
    // asks a window manager for its own monitor.
    void Mapped() {
        FViewable = true;
        RefreshCursor();
        if (FSecondary) return;
        XSetInputFocus(&FDisplay, FWindow, RevertToParent, CurrentTime);
        if (FFullScreen) {
            XGrabKeyboard(&FDisplay, FWindow, False, GrabModeAsync, GrabModeAsync, CurrentTime);
            if (const std::optional<int> monitor = XineramaIndexOf(FDisplay, FBounds))
                WriteFullScreenMonitor(FDisplay, FWindow, *monitor);
        }
        if (MouseCapture() == FHandle) GrabPointer();
        XFlush(&FDisplay);
    }

    void Reconfigured(const XConfigureEvent& configure) {
        if (static_cast<unsigned>(configure.width) == Width() && static_cast<unsigned>(configure.height) == Height())
            return;
        FBounds.Right = FBounds.Left + configure.width;
        FBounds.Bottom = FBounds.Top + configure.height;
        FImage.SetSize(configure.width, configure.height);
        Resized(configure.width, configure.height);
    }

    void TranslateKey(XKeyEvent& key) {
        char text[8] = {};
        KeySym keysym = 0;
        const int length = XLookupString(&key, text, sizeof text, &keysym, nullptr);
        const uint32_t latin1 = length == 1 ? static_cast<unsigned char>(text[0]) : 0;
        PostKeyPress(FHandle, static_cast<uint32_t>(keysym), key.state, latin1);
    }

    // Buttons 4 to 7 are the wheel's turns.
    void TranslateButton(const XButtonEvent& button) {
        if (button.button > Button3) {
            if (button.type == ButtonPress) Post(EventKind::MouseWheel, FHandle);
            return;
        }
        Event event;
        event.Button = ButtonOf(button.button);
        event.X = button.x;
        event.Y = button.y;
        event.Modifiers = ModifiersOfState(button.state);
        Post(button.type == ButtonPress ? EventKind::MouseDown : EventKind::MouseUp, MouseTarget(), event);
    }

    void PostMouse(EventKind kind, int x, int y, unsigned state) {
        Event event;
        event.X = x;
        event.Y = y;
        event.Modifiers = ModifiersOfState(state);
        Post(kind, MouseTarget(), event);
    }

    // Mouse events go to the capturing window when there is one. A
    // secondary's own go to it, in its coordinates: the framework hands them
    // on to the primary.
    WindowHandle MouseTarget() const {
        const WindowHandle capture = MouseCapture();
        return capture != 0 && !FSecondary ? capture : FHandle;
    }

    Display& FDisplay;
    TRect FBounds;
    TX11Image FImage;
    Window FWindow = 0;
    const bool FFullScreen;
    bool FSecondary = false;
    bool FShown = false;
    bool FViewable = false;
};

}  // namespace

WindowHandle CreateOwnWindow(const TRect& bounds, const std::string& caption, WindowLayer layer) {
    Display& display = RequireDisplay();
    const WindowHandle handle = Windows().NewHandle();
    Windows().Add(handle, std::make_unique<TOwnWindow>(display, handle, bounds, caption, layer));
    return handle;
}

}  // namespace platform::x11
