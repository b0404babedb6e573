// Top-level windows, input and the event loop on SDL2. Each window's client area
// is its SDL window surface (0x00RRGGBB, as the framework draws); presenting
// updates just the given rectangles. Dialog windows are GTK's: every window
// call on one goes there, and GTK waits while it owns windows.

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/Platform.h"
#include "platform/linux/events.h"
#include "platform/linux/gtk_window.h"
#include "platform/linux/sdl_icon.h"
#include "platform/linux/x11_display.h"

namespace platform {
namespace {

struct TSdlWindow {
    SDL_Window* Window = nullptr;
    TRect Bounds;
};

struct TSdlState {
    std::map<WindowHandle, TSdlWindow> Windows;
    int CursorCount = 0;
    WindowHandle Capture = 0;
    WindowHandle Active = 0;
    std::optional<int32_t> WatchedHost;
    uint64_t NextHostCheck = 0;
};

// Each look at the host is a round trip to the X server; twice a second is
// soon enough for a preview whose dialog has gone.
constexpr uint64_t kHostCheckMs = 500;

TSdlState& State() {
    static TSdlState state;
    return state;
}

void EnsureVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The window's own X surface, put on screen a rectangle at a time. SDL's
    // default here is an OpenGL texture (llvmpipe on a plain X server), which
    // recreates the window at the first surface call and uploads every pixel
    // on each present.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw EDisplayUnavailable(std::string("Cannot open the display: ") + SDL_GetError());
}

TSdlWindow& Find(WindowHandle window) {
    auto found = State().Windows.find(window);
    if (found == State().Windows.end()) throw std::logic_error("no such window");
    return found->second;
}

WindowHandle HandleOf(Uint32 sdlWindowId) {
    for (const auto& [handle, window] : State().Windows)
        if (SDL_GetWindowID(window.Window) == sdlWindowId) return handle;
    return 0;
}

uint16_t VirtualKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<uint16_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<uint16_t>(key);
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<uint16_t>(0x70 + (key - SDLK_F1));
    switch (key) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LEFT: return 0x25;
    case SDLK_UP: return 0x26;
    case SDLK_RIGHT: return 0x27;
    case SDLK_DOWN: return 0x28;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 0x10;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 0x11;
    case SDLK_LALT:
    case SDLK_RALT: return 0x12;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return 0xBD;
    default: return 0xFF;  // a key without a classic code still reaches the handlers
    }
}

unsigned ShiftOf(Uint16 mod) {
    unsigned shift = 0;
    if (mod & KMOD_SHIFT) shift |= kShiftKey;
    if (mod & KMOD_ALT) shift |= kAltKey;
    if (mod & KMOD_CTRL) shift |= kCtrlKey;
    return shift;
}

MouseButton ButtonOf(Uint8 button) {
    if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return MouseButton::Left;
}

void Post(EventKind kind, WindowHandle window, Event event = {}) {
    event.Kind = kind;
    event.Window = window;
    EventQueue().PostInput(event);
}

void Activate(WindowHandle window) {
    if (State().Active == window) return;
    State().Active = window;
    Post(EventKind::Activate, window);
}

void WindowEvent(const SDL_WindowEvent& sdl) {
    const WindowHandle window = HandleOf(sdl.windowID);
    if (window == 0) return;
    TSdlWindow& state = Find(window);
    switch (sdl.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Activate(window);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (State().Active == window) State().Active = 0;
        return Post(EventKind::Deactivate, window);
    case SDL_WINDOWEVENT_EXPOSED:
        return EventQueue().Invalidate(window, {0, 0, state.Bounds.Right - state.Bounds.Left,
                                                 state.Bounds.Bottom - state.Bounds.Top});
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        state.Bounds.Right = state.Bounds.Left + sdl.data1;
        state.Bounds.Bottom = state.Bounds.Top + sdl.data2;
        Event resize;
        resize.SizeType = 0;
        resize.Width = sdl.data1;
        resize.Height = sdl.data2;
        return Post(EventKind::Resize, window, resize);
    }
    case SDL_WINDOWEVENT_CLOSE: return Post(EventKind::CloseRequest, window);
    default: return;
    }
}

// As if the user had asked each window to close.
void CloseEveryWindow() {
    for (const auto& [handle, window] : State().Windows) Post(EventKind::CloseRequest, handle);
    gtk::RequestCloseAll();
}

void CheckWatchedHost(uint64_t now) {
    TSdlState& state = State();
    if (!state.WatchedHost || now < state.NextHostCheck) return;
    state.NextHostCheck = now + kHostCheckMs;
    if (ForeignWindowExists(*state.WatchedHost)) return;
    state.WatchedHost.reset();
    CloseEveryWindow();
}

// Mouse events go to the capturing window when there is one.
WindowHandle MouseTarget(Uint32 sdlWindowId) {
    return State().Capture != 0 ? State().Capture : HandleOf(sdlWindowId);
}

void Translate(const SDL_Event& sdl) {
    Event event;
    switch (sdl.type) {
    case SDL_WINDOWEVENT: return WindowEvent(sdl.window);
    case SDL_KEYDOWN:
        event.Key = VirtualKey(sdl.key.keysym.sym);
        event.Shift = ShiftOf(sdl.key.keysym.mod);
        return Post(EventKind::KeyDown, HandleOf(sdl.key.windowID), event);
    case SDL_TEXTINPUT:
        for (const char* c = sdl.text.text; *c != '\0'; ++c) {
            event.Char = *c;
            Post(EventKind::Char, HandleOf(sdl.text.windowID), event);
        }
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        event.Button = ButtonOf(sdl.button.button);
        event.X = sdl.button.x;
        event.Y = sdl.button.y;
        event.Shift = ShiftOf(SDL_GetModState());
        return Post(sdl.type == SDL_MOUSEBUTTONDOWN ? EventKind::MouseDown : EventKind::MouseUp,
                    MouseTarget(sdl.button.windowID), event);
    case SDL_MOUSEMOTION:
        event.X = sdl.motion.x;
        event.Y = sdl.motion.y;
        event.Shift = ShiftOf(SDL_GetModState());
        return Post(EventKind::MouseMove, MouseTarget(sdl.motion.windowID), event);
    case SDL_MOUSEWHEEL: return Post(EventKind::MouseWheel, HandleOf(sdl.wheel.windowID));
    case SDL_QUIT:  // SIGTERM or SIGINT: close every window as if its user had asked
        return CloseEveryWindow();
    default: return;
    }
}

}  // namespace

TPoint PrimaryScreenSize() {
    EnsureVideo();
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(0, &bounds);
    return {bounds.w, bounds.h};
}

WindowHandle CreateTopLevelWindow(const TRect& bounds, BorderKind border, const std::string& caption) {
    if (border == BorderKind::Dialog) return gtk::CreateWindow(bounds, caption);
    EnsureVideo();
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
    SDL_Window* window = SDL_CreateWindow(caption.c_str(), bounds.Left, bounds.Top, std::max(1, bounds.Right - bounds.Left),
                                          std::max(1, bounds.Bottom - bounds.Top), flags);
    if (window == nullptr) throw EDisplayUnavailable(std::string("Cannot create a window: ") + SDL_GetError());
    SetWindowIconFromResource(window);
    const WindowHandle handle = NewWindowHandle();
    State().Windows[handle] = {window, bounds};
    return handle;
}

void DestroyTopLevelWindow(WindowHandle window) {
    if (gtk::OwnsWindow(window)) return gtk::DestroyWindow(window);
    auto found = State().Windows.find(window);
    if (found == State().Windows.end()) return;
    SDL_DestroyWindow(found->second.Window);
    State().Windows.erase(found);
    EventQueue().ForgetWindow(window);
    if (State().Capture == window) SetMouseCapture(0);
    if (State().Active == window) State().Active = 0;
}

void SetWindowBounds(WindowHandle handle, const TRect& bounds) {
    if (gtk::OwnsWindow(handle)) return gtk::SetBounds(handle, bounds);
    TSdlWindow& window = Find(handle);
    window.Bounds = bounds;
    SDL_SetWindowPosition(window.Window, bounds.Left, bounds.Top);
    SDL_SetWindowSize(window.Window, std::max(1, bounds.Right - bounds.Left), std::max(1, bounds.Bottom - bounds.Top));
}

void SetWindowVisible(WindowHandle handle, bool visible) {
    if (gtk::OwnsWindow(handle)) return gtk::SetVisible(handle, visible);
    TSdlWindow& window = Find(handle);
    if (!visible) return SDL_HideWindow(window.Window);
    SDL_ShowWindow(window.Window);
    SDL_RaiseWindow(window.Window);
    // Without a window manager nothing else gives a window the focus, and the
    // form would never hear that it is active.
    SDL_SetWindowInputFocus(window.Window);
    // Active at once, as a shown window is on Windows: the pointer's position,
    // which SDL reports as the window appears under it, then comes after the
    // activation and is the first one the form sees.
    Activate(handle);
}

// GTK draws a dialog window's face itself: the framework has nothing to paint on.
TSurface WindowSurface(WindowHandle handle) {
    if (gtk::OwnsWindow(handle)) return {};
    SDL_Surface* surface = SDL_GetWindowSurface(Find(handle).Window);
    if (surface == nullptr || surface->format->BytesPerPixel != 4) return {};
    return {static_cast<uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
}

void PresentWindowRect(WindowHandle handle, const TRect& area) {
    if (gtk::OwnsWindow(handle)) return;
    const SDL_Rect rect{area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top};
    SDL_UpdateWindowSurfaceRects(Find(handle).Window, &rect, 1);
}

void InvalidateWindowRect(WindowHandle window, const TRect& area) { EventQueue().Invalidate(window, area); }

void SetMouseCapture(WindowHandle window) {
    State().Capture = window;
    SDL_CaptureMouse(window != 0 ? SDL_TRUE : SDL_FALSE);
}

int ShowCursor(bool show) {
    int& count = State().CursorCount;
    count += show ? 1 : -1;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(count >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return count;
}

void SetCursorShape(CursorShape shape) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    static SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    static SDL_Cursor* wait = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    SDL_SetCursor(shape == CursorShape::HourGlass ? wait : arrow);
}

// There is no separate taskbar window here: the saver's own is kept off it.
uintptr_t ApplicationWindowHandle() { return 0; }

void HideWindowByHandle(uintptr_t) {}

void CloseWhenForeignWindowGoes(int32_t handle) {
    State().WatchedHost = handle;
    State().NextHostCheck = QueueTicks() + kHostCheckMs;
}

bool StartTimer(uint32_t id, uint32_t intervalMs) {
    EventQueue().StartTimer(id, intervalMs, QueueTicks());
    return true;
}

void StopTimer(uint32_t id) { EventQueue().StopTimer(id); }

// SDL is asked again at least this often while GTK waits: it reports quit signals.
constexpr int kSdlPollMs = 50;

Event WaitEvent() {
    for (;;) {
        SDL_Event sdl;
        const bool sdlVideo = SDL_WasInit(SDL_INIT_VIDEO) != 0;
        if (sdlVideo)
            while (SDL_PollEvent(&sdl)) Translate(sdl);
        if (gtk::HasWindows()) gtk::Iterate(0);
        CheckWatchedHost(QueueTicks());
        if (auto event = EventQueue().Take(QueueTicks())) return *event;
        std::optional<uint64_t> deadline = EventQueue().NextDeadline();
        if (State().WatchedHost && (!deadline || State().NextHostCheck < *deadline)) deadline = State().NextHostCheck;
        const uint64_t now = QueueTicks();
        const int timeout = deadline ? static_cast<int>(std::min<uint64_t>(*deadline > now ? *deadline - now : 0, 1000))
                                     : 1000;
        if (gtk::HasWindows()) gtk::Iterate(sdlVideo ? std::min(timeout, kSdlPollMs) : timeout);
        else if (!sdlVideo) SDL_Delay(static_cast<Uint32>(timeout));
        else if (SDL_WaitEventTimeout(&sdl, timeout)) Translate(sdl);
    }
}

void PostQuit() { EventQueue().PostQuit(); }

}  // namespace platform
