// The saver's windows on Xlib. A window's client area is an image in our
// memory (x11_image.h), put on the window a rectangle at a time with no round
// trip to the server.

#include "platform/linux/x11_window.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/linux/cursor.h"
#include "platform/linux/events.h"
#include "platform/linux/keysyms.h"
#include "platform/linux/window_registry.h"
#include "platform/linux/x11_display.h"
#include "platform/linux/x11_foreign_window.h"
// Xlib last: its macros (None) would clash with the names above.
#include "platform/linux/x11_hints.h"
#include "platform/linux/x11_image.h"

#include <X11/Xutil.h>
#include <X11/cursorfont.h>

namespace platform::x11 {
namespace {

constexpr long kEventMask = KeyPressMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                            EnterWindowMask | ExposureMask | StructureNotifyMask | FocusChangeMask;

WindowHandle gActive = 0;
bool gPutsPending = false;

void Activate(WindowHandle window) {
    if (gActive == window) return;
    gActive = window;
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
    static Cursor blank = 0, arrow = 0, watch = 0;
    if (!CursorShown()) return blank != 0 ? blank : (blank = BlankCursor(display));
    if (HourGlassCursor()) return watch != 0 ? watch : (watch = XCreateFontCursor(&display, XC_watch));
    return arrow != 0 ? arrow : (arrow = XCreateFontCursor(&display, XC_left_ptr));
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

class TX11Window final : public TWindow {
public:
    TX11Window(Display& display, WindowHandle handle, const TRect& bounds, const std::string& caption)
        : FDisplay(display), FHandle(handle), FBounds(bounds), FImage(display) {
        FImage.SetSize(static_cast<int32_t>(Width()), static_cast<int32_t>(Height()));
        XSetWindowAttributes attributes{};
        attributes.background_pixel = BlackPixel(&display, DefaultScreen(&display));
        attributes.event_mask = kEventMask;
        FWindow = XCreateWindow(&display, DefaultRootWindow(&display), bounds.Left, bounds.Top, Width(), Height(), 0,
                                CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
        WriteWindowHints(display, FWindow, caption);
        FFullScreen = CoversScreen();
        WriteFullScreen(display, FWindow, FFullScreen, false);
        Live().push_back(this);
    }

    ~TX11Window() override {
        // Off the screen before anything else: what follows takes its time.
        XUnmapWindow(&FDisplay, FWindow);
        XFlush(&FDisplay);
        if (MouseCapture() == FHandle) SetMouseCapture(0);
        std::erase(Live(), this);
        if (gActive == FHandle) gActive = 0;
        XDestroyWindow(&FDisplay, FWindow);
        XFlush(&FDisplay);
    }

    static std::vector<TX11Window*>& Live() {
        static std::vector<TX11Window*> windows;
        return windows;
    }

    WindowHandle Handle() const { return FHandle; }
    Window XWindow() const { return FWindow; }

    void SetBounds(const TRect& bounds) override {
        const bool resized = bounds.Right - bounds.Left != FBounds.Right - FBounds.Left ||
                             bounds.Bottom - bounds.Top != FBounds.Bottom - FBounds.Top;
        FBounds = bounds;
        XMoveResizeWindow(&FDisplay, FWindow, bounds.Left, bounds.Top, Width(), Height());
        if (resized) FImage.SetSize(static_cast<int32_t>(Width()), static_cast<int32_t>(Height()));
        if (CoversScreen() != FFullScreen) {
            FFullScreen = !FFullScreen;
            WriteFullScreen(FDisplay, FWindow, FFullScreen, FShown);
        }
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

    TSurface Surface() override { return FImage.Surface(); }

    void Present(const TRect& area) override {
        FImage.Put(FWindow, area);
        gPutsPending = true;
    }

    // A smaller window (a preview inside another program's dialog) leaves the
    // pointer to the others: there a capture only steers our own windows'
    // events, as X's implicit grab keeps a pressed button's.
    void GrabPointer() {
        if (!FViewable || !CoversScreen()) return;
        XGrabPointer(&FDisplay, FWindow, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync,
                     GrabModeAsync, 0, 0, CurrentTime);
    }

    // Only a window on the screen shows one: a saver is shown with the
    // hourglass of its sound's start and hides the cursor as it activates.
    void ShowCursorOfTheMoment() {
        if (FViewable) XDefineCursor(&FDisplay, FWindow, CursorOfTheMoment(FDisplay));
    }

    void Translate(XEvent& event) {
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
            if (gActive == FHandle) gActive = 0;
            return Post(EventKind::Deactivate, FHandle);
        case Expose: {
            const XExposeEvent& area = event.xexpose;
            return EventQueue().Invalidate(FHandle, {area.x, area.y, area.x + area.width, area.y + area.height});
        }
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

    bool CoversScreen() const {
        const int screen = DefaultScreen(&FDisplay);
        return FBounds.Left <= 0 && FBounds.Top <= 0 && FBounds.Right >= DisplayWidth(&FDisplay, screen) &&
               FBounds.Bottom >= DisplayHeight(&FDisplay, screen);
    }

    // Without a window manager nothing else gives the window the focus, and
    // the form would never hear that it is active. Only a viewable window can
    // take it, or the pointer.
    void Mapped() {
        FViewable = true;
        ShowCursorOfTheMoment();
        XSetInputFocus(&FDisplay, FWindow, RevertToParent, CurrentTime);
        if (MouseCapture() == FHandle) GrabPointer();
        XFlush(&FDisplay);
    }

    void Reconfigured(const XConfigureEvent& configure) {
        if (static_cast<unsigned>(configure.width) == Width() && static_cast<unsigned>(configure.height) == Height())
            return;
        FBounds.Right = FBounds.Left + configure.width;
        FBounds.Bottom = FBounds.Top + configure.height;
        FImage.SetSize(configure.width, configure.height);
        Event resize;
        resize.SizeType = 0;
        resize.Width = configure.width;
        resize.Height = configure.height;
        Post(EventKind::Resize, FHandle, resize);
    }

    void TranslateKey(XKeyEvent& key) {
        char text[8] = {};
        KeySym keysym = 0;
        const int length = XLookupString(&key, text, sizeof text, &keysym, nullptr);
        Event down;
        down.Key = VirtualKeyOfKeysym(static_cast<uint32_t>(keysym));
        down.Shift = ShiftOfState(key.state);
        Post(EventKind::KeyDown, FHandle, down);
        const uint32_t latin1 = length == 1 ? static_cast<unsigned char>(text[0]) : 0;
        if (const char typed = ClassicChar(static_cast<uint32_t>(keysym), key.state, latin1); typed != 0) {
            Event character;
            character.Char = typed;
            Post(EventKind::Char, FHandle, character);
        }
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
        event.Shift = ShiftOfState(button.state);
        Post(button.type == ButtonPress ? EventKind::MouseDown : EventKind::MouseUp, MouseTarget(), event);
    }

    void PostMouse(EventKind kind, int x, int y, unsigned state) {
        Event event;
        event.X = x;
        event.Y = y;
        event.Shift = ShiftOfState(state);
        Post(kind, MouseTarget(), event);
    }

    // Mouse events go to the capturing window when there is one.
    WindowHandle MouseTarget() const {
        const WindowHandle capture = MouseCapture();
        return capture != 0 ? capture : FHandle;
    }

    Display& FDisplay;
    WindowHandle FHandle;
    TRect FBounds;
    TX11Image FImage;
    Window FWindow = 0;
    bool FFullScreen = false;
    bool FShown = false;
    bool FViewable = false;
};

TX11Window* WindowOf(Window xwindow) {
    for (TX11Window* window : TX11Window::Live())
        if (window->XWindow() == xwindow) return window;
    return nullptr;
}

TX11Window* WindowWithHandle(WindowHandle handle) {
    for (TX11Window* window : TX11Window::Live())
        if (window->Handle() == handle) return window;
    return nullptr;
}

}  // namespace

WindowHandle CreateWindow(const TRect& bounds, const std::string& caption) {
    Display& display = RequireDisplay();
    const WindowHandle handle = NewWindowHandle();
    Windows().Add(handle, std::make_unique<TX11Window>(display, handle, bounds, caption));
    return handle;
}

void CapturePointer(WindowHandle window) {
    if (TX11Window::Live().empty()) return;
    Display* display = XConnection();
    XUngrabPointer(display, CurrentTime);
    if (TX11Window* captured = WindowWithHandle(window)) captured->GrabPointer();
    XFlush(display);
}

void RefreshCursors() {
    if (TX11Window::Live().empty()) return;
    for (TX11Window* window : TX11Window::Live()) window->ShowCursorOfTheMoment();
    XFlush(XConnection());
}

void FlushPuts() {
    if (!gPutsPending) return;
    gPutsPending = false;
    XFlush(XConnection());
}

bool TranslateEvents(bool readConnection) {
    if (XConnectionDescriptor() < 0) return false;
    Display* display = XConnection();
    if (readConnection) XEventsQueued(display, QueuedAfterReading);
    bool translated = false;
    while (XEventsQueued(display, QueuedAlready) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (TX11Window* window = WindowOf(event.xany.window)) window->Translate(event);
        else TranslateForeignEvent(event);
        translated = true;
    }
    return translated;
}

}  // namespace platform::x11
