// The Wayland display back end: the compositor's outputs as the monitors,
// and the surfaces' events on their way to the windows.

#include "platform/linux/wayland/wayland_back_end.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/monitors.h"
#include "platform/linux/core/events.h"
#include "platform/linux/core/key_input.h"
#include "platform/linux/core/keysyms.h"
#include "platform/linux/core/sleep.h"
#include "platform/linux/core/unseen_rules.h"
#include "platform/linux/system/process.h"
#include "platform/linux/wayland/wayland_window.h"

namespace platform::wayland {
namespace {

// The kernel's codes for the buttons; any other is a button all the same.
constexpr uint32_t kRightButton = 0x111;
constexpr uint32_t kMiddleButton = 0x112;

// A frame at 60 Hz.
constexpr int kFrameMs = 16;

MouseButton ButtonOf(uint32_t button) {
    if (button == kRightButton) return MouseButton::Right;
    if (button == kMiddleButton) return MouseButton::Middle;
    return MouseButton::Left;
}

bool Holds(const TRect& rect, int32_t x, int32_t y) {
    return x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
}

std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

std::unique_ptr<TWaylandBackEnd> TWaylandBackEnd::Connect(bool required) {
    std::unique_ptr<TWaylandBackEnd> backEnd(new TWaylandBackEnd);
    try {
        backEnd->FConnection = TConnection::Connect(*backEnd);
    } catch (const EWaylandUnavailable& error) {
        if (required) throw EDisplayUnavailable(error.what());
        return nullptr;
    }
    if (const std::vector<std::string> missing = backEnd->FConnection->MissingForLayerSurfaces(); !missing.empty()) {
        if (required) throw EDisplayUnavailable("the Wayland compositor offers no " + Listed(missing));
        return nullptr;
    }
    return backEnd;
}

TPoint TWaylandBackEnd::ScreenSize() {
    const TRect primary = Monitors().front().Bounds;
    return {primary.Right - primary.Left, primary.Bottom - primary.Top};
}

std::vector<TMonitor> TWaylandBackEnd::Monitors() {
    std::vector<TRect> places;
    for (const TOutputInfo& output : FConnection->Outputs()) places.push_back(output.Logical);
    std::vector<TMonitor> monitors = ArrangeMonitors(places, 0);
    if (monitors.empty()) throw EDisplayUnavailable("the Wayland compositor has no outputs");
    return monitors;
}

std::vector<TMonitor> TWaylandBackEnd::Monitors(const std::optional<std::string>& named) {
    if (!named) return Monitors();
    for (const TOutputInfo& output : FConnection->Outputs())
        if (output.Name == *named) return {{output.Logical}};
    throw EDisplayUnavailable("the Wayland compositor has no output " + *named);
}

// Wayland has no bell.
void TWaylandBackEnd::Beep() {}

WindowHandle TWaylandBackEnd::CreateWindow(const TRect& bounds, const std::string& /*caption*/,
                                           WindowLayer layer) {
    const std::vector<TOutputInfo> outputs = FConnection->Outputs();
    if (outputs.empty()) throw EDisplayUnavailable("the Wayland compositor has no outputs");
    auto on = std::find_if(outputs.begin(), outputs.end(),
                           [&](const TOutputInfo& output) { return output.Logical == bounds; });
    if (on == outputs.end())
        on = std::find_if(outputs.begin(), outputs.end(),
                          [&](const TOutputInfo& output) { return Holds(output.Logical, bounds.Left, bounds.Top); });
    if (on == outputs.end()) on = outputs.begin();
    const WindowHandle handle = Windows().NewHandle();
    const TPoint size{bounds.Right - bounds.Left, bounds.Bottom - bounds.Top};
    TWindowHost& host = *this;
    Windows().Add(handle, std::make_unique<TWaylandWindow>(host, handle, *on, size, layer));
    return handle;
}

bool TWaylandBackEnd::Flush() { return FConnection->BeginWait(); }

int TWaylandBackEnd::Descriptor() const { return FConnection->Descriptor(); }

short TWaylandBackEnd::PollEvents() const { return FConnection->PollEvents(); }

// The compositor answers every frame twice, with a buffer release and a frame
// callback, each of which would wake the thread on its own. Within a frame of
// the next step they wait for it, and so may input, unnoticeably.
int TWaylandBackEnd::ReadDelayMs() const { return kFrameMs; }

void TWaylandBackEnd::ReadEvents(short revents) {
    FConnection->EndWait(revents);
    SetWindowsSeen(!FramesUnseen(FramesAsked(), QueueTicks()));
}

// Asleep, the next frame callback or input wakes the loop by itself.
int TWaylandBackEnd::LookAgainInMs() const { return Asleep() ? -1 : FramesUnseenInMs(FramesAsked(), QueueTicks()); }

const std::vector<std::optional<uint64_t>>& TWaylandBackEnd::FramesAsked() const {
    using namespace std::chrono;
    FFramesAsked.clear();
    for (const auto& [surface, handle] : FWindows) {
        std::optional<uint64_t> ticks;
        if (const auto asked = surface->FrameAskedAt())
            ticks = static_cast<uint64_t>(duration_cast<milliseconds>(asked->time_since_epoch()).count());
        FFramesAsked.push_back(ticks);
    }
    return FFramesAsked;
}

std::unique_ptr<TLayerSurface> TWaylandBackEnd::Show(WindowHandle window, uint32_t outputId,
                                                     const TLayerOptions& options) {
    std::unique_ptr<TLayerSurface> surface = FConnection->CreateLayerSurface(outputId, options);
    FWindows[surface.get()] = window;
    return surface;
}

void TWaylandBackEnd::Forget(const TLayerSurface& surface) {
    const auto known = FWindows.find(&surface);
    if (known == FWindows.end()) return;
    if (known->second == FPointerWindow) FPointerWindow = 0;
    FWindows.erase(known);
}

// Only Wayland windows have layer surfaces.
TWaylandWindow* TWaylandBackEnd::WindowOf(const TLayerSurface& surface) const {
    const auto known = FWindows.find(&surface);
    return known != FWindows.end() ? static_cast<TWaylandWindow*>(Windows().Find(known->second)) : nullptr;
}

// The surface's coordinates are the output's logical pixels; the window's are real ones.
void TWaylandBackEnd::PointerAt(const TLayerSurface& surface, double x, double y) {
    const TWaylandWindow* over = WindowOf(surface);
    if (over == nullptr) return;
    FPointerWindow = FWindows.at(&surface);
    const double scale = over->Scale();
    FPointer = {static_cast<int32_t>(std::lround(x * scale)), static_cast<int32_t>(std::lround(y * scale))};
    PostPointer(EventKind::MouseMove);
}

void TWaylandBackEnd::PostPointer(EventKind kind, Event event) {
    if (FPointerWindow == 0) return;
    event.X = FPointer.X;
    event.Y = FPointer.Y;
    Post(kind, FPointerWindow, event);
}

void TWaylandBackEnd::PointerButton(TLayerSurface&, uint32_t button, bool pressed) {
    Event event;
    event.Button = ButtonOf(button);
    PostPointer(pressed ? EventKind::MouseDown : EventKind::MouseUp, event);
}

void TWaylandBackEnd::PointerAxis(TLayerSurface&, uint32_t, double) { PostPointer(EventKind::MouseWheel); }

void TWaylandBackEnd::Key(TLayerSurface& surface, const TKey& key) {
    const auto known = FWindows.find(&surface);
    if (!key.Pressed || known == FWindows.end()) return;
    const unsigned state =
        (key.Shift ? kShiftMask : 0) | (key.Control ? kControlMask : 0) | (key.Alt ? kAltMask : 0);
    PostKeyPress(known->second, key.Keysym, state, key.Character);
}

void TWaylandBackEnd::SurfaceConfigured(TLayerSurface& surface, bool first) {
    if (TWaylandWindow* window = WindowOf(surface)) window->Configured(first);
}

void TWaylandBackEnd::SurfaceClosed(TLayerSurface& surface) {
    if (const auto known = FWindows.find(&surface); known != FWindows.end())
        Post(EventKind::CloseRequest, known->second);
}

// As on X11, a change of the monitors ends the full-screen saver. A lock
// screen's backgrounds stay: it starts and ends those of outputs that come
// and go, and the compositor closes a surface whose output has gone.
void TWaylandBackEnd::OutputsChanged() {
    for (const auto& [surface, handle] : FWindows)
        if (const TWaylandWindow* window = WindowOf(*surface); window != nullptr && !window->IsBackground())
            Post(EventKind::CloseRequest, handle);
}

// A lock screen that passed us its connection ends us by closing it; any
// other end of the connection is the display lost under us.
void TWaylandBackEnd::Disconnected(const std::string& reason) {
    if (FConnection->Passed() && FConnection->ClosedByPeer()) {
        CloseEveryWindow();
        return;
    }
    EndForLostDisplay(FConnection->ClosedByPeer() ? "lost the Wayland display " + FConnection->Name() : reason);
}

}  // namespace platform::wayland
