// Drawing into another program's window: a screen-saver daemon's, or the
// root window. Its owner sizes and destroys it; we only look, through the
// structure and exposure events, which any number of clients may select.

#include "platform/linux/x11/x11_foreign_window.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "platform/linux/core/events.h"
#include "platform/linux/x11/x11_window.h"
#include "platform/linux/x11/x11_display.h"
// Xlib last: its macros (None) would clash with the names above.
#include "platform/linux/x11/x11_image.h"

namespace platform::x11 {
namespace {

struct TChosenWindow {
    Window XWindow;
    int Width;
    int Height;
};

struct TForeignWindowState {
    std::optional<TChosenWindow> Chosen;  // until the next borderless window adopts it
    WindowHandle Adopted = 0;             // 0 while there is none
};

TForeignWindowState& State() {
    static TForeignWindowState state;
    return state;
}

class TForeignWindow final : public TX11Window {
public:
    TForeignWindow(Display& display, WindowHandle handle, const TChosenWindow& chosen)
        : TX11Window(handle), FDisplay(display), FWindow(chosen.XWindow), FWidth(chosen.Width),
          FHeight(chosen.Height), FImage(display) {
        FImage.SetSize(FWidth, FHeight);
        KnownAs(FWindow);
        State().Adopted = handle;
        OnWindowGone(NoteGone);
    }

    ~TForeignWindow() override {
        OnWindowGone(nullptr);
        State().Adopted = 0;
    }

    // Its owner's to place.
    void SetBounds(const TRect&) override {}

    // It is on the screen already, or will be when its owner maps it; no
    // exposure tells us so, so the first paint is ours to ask for.
    void SetVisible(bool visible) override {
        if (visible) EventQueue().Invalidate(FHandle, {0, 0, FWidth, FHeight});
    }

    TSurface Surface() override { return FImage.Surface(); }

    void Present(const TRect& area) override {
        if (FGone) return;
        FImage.Put(FWindow, area);
        XFlush(&FDisplay);
    }

    void Translate(XEvent& event) override {
        switch (event.type) {
        case Expose: return Exposed(event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height);
        case ConfigureNotify: return Reconfigured(event.xconfigure);
        case DestroyNotify: return Gone();
        default: return;
        }
    }

private:
    static void NoteGone(unsigned long window) {
        auto* adopted = static_cast<TForeignWindow*>(Windows().Find(State().Adopted));
        if (adopted != nullptr && adopted->FWindow == window) adopted->Gone();
    }

    void Gone() {
        if (FGone) return;
        FGone = true;
        Post(EventKind::CloseRequest, FHandle);
    }

    void Reconfigured(const XConfigureEvent& configure) {
        if (configure.width == FWidth && configure.height == FHeight) return;
        FWidth = configure.width;
        FHeight = configure.height;
        FImage.SetSize(FWidth, FHeight);
        Resized(FWidth, FHeight);
    }

    Display& FDisplay;
    Window FWindow;
    int FWidth;
    int FHeight;
    TX11Image FImage;
    bool FGone = false;
};

// Our pixels go onto it as they are: the screen's depth and colour masks.
bool TakesOurPixels(Display& display, const XWindowAttributes& attributes) {
    const Visual& visual = *attributes.visual;
    return attributes.screen == DefaultScreenOfDisplay(&display) &&
           attributes.depth == DefaultDepth(&display, DefaultScreen(&display)) && visual.red_mask == 0xFF0000 &&
           visual.green_mask == 0xFF00 && visual.blue_mask == 0xFF;
}

}  // namespace

WindowHandle AdoptChosenWindow() {
    std::optional<TChosenWindow>& chosen = State().Chosen;
    if (!chosen) return 0;
    const WindowHandle handle = Windows().NewHandle();
    Windows().Add(handle, std::make_unique<TForeignWindow>(RequireDisplay(), handle, *chosen));
    chosen.reset();
    return handle;
}

}  // namespace platform::x11

namespace platform {

// Selected before its size is read, so that no later change goes unseen.
std::optional<TPoint> DrawIntoForeignWindow(NativeWindowId window) {
    Display& display = x11::RequireDisplay();
    const Window target = window != 0 ? static_cast<Window>(window) : DefaultRootWindow(&display);
    x11::WatchRequests();
    XSelectInput(&display, target, StructureNotifyMask | ExposureMask | VisibilityChangeMask);
    XWindowAttributes attributes{};
    const bool there = XGetWindowAttributes(&display, target, &attributes) != 0;
    if (!x11::RequestsSucceeded() || !there) return std::nullopt;
    if (!x11::TakesOurPixels(display, attributes)) {
        char text[64];
        std::snprintf(text, sizeof text, "window 0x%lx shows no 24-bit colour", target);
        throw EDisplayUnavailable(text);
    }
    x11::State().Chosen = x11::TChosenWindow{target, attributes.width, attributes.height};
    return TPoint{attributes.width, attributes.height};
}

}  // namespace platform
