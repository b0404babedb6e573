// The saver's windows on SDL2. Each window's client area is its SDL window
// surface (0x00RRGGBB, as the framework draws); presenting updates just the
// given rectangles.

#include "platform/linux/sdl_window.h"

#include <algorithm>
#include <string>

#include "platform/linux/cursor.h"
#include "platform/linux/events.h"
#include "platform/linux/sdl_icon.h"
#include "platform/linux/window_registry.h"
#include "platform/linux/x11_display.h"

namespace platform::sdl {
namespace {

// Where SDL keeps each window's object of ours.
constexpr const char* kWindowKey = "wintrel-window";

WindowHandle gActive = 0;

void EnsureVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The window's own X surface, put on screen a rectangle at a time. SDL's
    // default here is an OpenGL texture (llvmpipe on a plain X server), which
    // recreates the window at the first surface call and uploads every pixel
    // on each present.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // On X11 or not at all: without an X server SDL would pick its offscreen
    // driver, and the saver would run on, unseen, for ever. SDL_VIDEODRIVER in
    // the environment still has the last word.
    RequireDisplay();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw EDisplayUnavailable(std::string("cannot show windows on the display: ") + SDL_GetError());
}

void Activate(WindowHandle window) {
    if (gActive == window) return;
    gActive = window;
    Post(EventKind::Activate, window);
}

class TSdlWindow final : public TWindow {
public:
    TSdlWindow(WindowHandle handle, SDL_Window* window, const TRect& bounds)
        : FHandle(handle), FWindow(window), FBounds(bounds) {
        SDL_SetWindowData(FWindow, kWindowKey, this);
    }

    ~TSdlWindow() override {
        SDL_DestroyWindow(FWindow);
        if (MouseCapture() == FHandle) SetMouseCapture(0);
        if (gActive == FHandle) gActive = 0;
    }

    WindowHandle Handle() const { return FHandle; }

    void SetBounds(const TRect& bounds) override {
        FBounds = bounds;
        SDL_SetWindowPosition(FWindow, bounds.Left, bounds.Top);
        SDL_SetWindowSize(FWindow, std::max(1, bounds.Right - bounds.Left), std::max(1, bounds.Bottom - bounds.Top));
    }

    void SetVisible(bool visible) override {
        if (!visible) return SDL_HideWindow(FWindow);
        SDL_ShowWindow(FWindow);
        SDL_RaiseWindow(FWindow);
        // Without a window manager nothing else gives a window the focus, and the
        // form would never hear that it is active.
        SDL_SetWindowInputFocus(FWindow);
        // Active at once, as a shown window is on Windows: the pointer's position,
        // which SDL reports as the window appears under it, then comes after the
        // activation and is the first one the form sees.
        Activate(FHandle);
    }

    TSurface Surface() override {
        SDL_Surface* surface = SDL_GetWindowSurface(FWindow);
        if (surface == nullptr || surface->format->BytesPerPixel != 4) return {};
        return {static_cast<uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
    }

    void Present(const TRect& area) override {
        const SDL_Rect rect{area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top};
        SDL_UpdateWindowSurfaceRects(FWindow, &rect, 1);
    }

    void Translate(const SDL_WindowEvent& sdl) {
        switch (sdl.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Activate(FHandle);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (gActive == FHandle) gActive = 0;
            return Post(EventKind::Deactivate, FHandle);
        case SDL_WINDOWEVENT_EXPOSED:
            return EventQueue().Invalidate(FHandle, {0, 0, FBounds.Right - FBounds.Left, FBounds.Bottom - FBounds.Top});
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            FBounds.Right = FBounds.Left + sdl.data1;
            FBounds.Bottom = FBounds.Top + sdl.data2;
            Event resize;
            resize.SizeType = 0;
            resize.Width = sdl.data1;
            resize.Height = sdl.data2;
            return Post(EventKind::Resize, FHandle, resize);
        }
        case SDL_WINDOWEVENT_CLOSE: return Post(EventKind::CloseRequest, FHandle);
        default: return;
        }
    }

private:
    WindowHandle FHandle;
    SDL_Window* FWindow;
    TRect FBounds;
};

TSdlWindow* WindowOf(Uint32 sdlWindowId) {
    SDL_Window* window = SDL_GetWindowFromID(sdlWindowId);
    return window != nullptr ? static_cast<TSdlWindow*>(SDL_GetWindowData(window, kWindowKey)) : nullptr;
}

}  // namespace

WindowHandle CreateWindow(const TRect& bounds, const std::string& caption) {
    EnsureVideo();
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
    SDL_Window* window = SDL_CreateWindow(caption.c_str(), bounds.Left, bounds.Top, std::max(1, bounds.Right - bounds.Left),
                                          std::max(1, bounds.Bottom - bounds.Top), flags);
    if (window == nullptr) throw EDisplayUnavailable(std::string("cannot create a window: ") + SDL_GetError());
    SetWindowIconFromResource(window);
    const WindowHandle handle = NewWindowHandle();
    Windows().Add(handle, std::make_unique<TSdlWindow>(handle, window, bounds));
    return handle;
}

WindowHandle HandleOf(Uint32 sdlWindowId) {
    const TSdlWindow* window = WindowOf(sdlWindowId);
    return window != nullptr ? window->Handle() : 0;
}

void TranslateWindowEvent(const SDL_WindowEvent& event) {
    if (TSdlWindow* window = WindowOf(event.windowID)) window->Translate(event);
}

}  // namespace platform::sdl

namespace platform {

TPoint PrimaryScreenSize() {
    sdl::EnsureVideo();
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(0, &bounds);
    return {bounds.w, bounds.h};
}

}  // namespace platform
