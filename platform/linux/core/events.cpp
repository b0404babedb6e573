// The event loop: our X windows' events, GTK's, the quit signals, the
// queue's timers and the look at a preview's host, all in one wait.

#include "platform/linux/core/events.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

#include "platform/linux/source_wait.h"
#include "platform/linux/core/window_registry.h"
#include "platform/linux/x11/x11_display.h"

namespace platform {
namespace {

struct TLoopState {
    TMessageQueue Queue;
    std::optional<NativeWindowId> WatchedHost;
    uint64_t NextHostCheck = 0;
};

// Each look at the host is a round trip to the X server; twice a second is
// soon enough for a preview whose dialog has gone.
constexpr uint64_t kHostCheckMs = 500;

TLoopState& State() {
    static TLoopState state;
    return state;
}

// Until the next timer or look at the host; -1: nothing to wait for but the sources.
int Timeout(uint64_t now) {
    std::optional<uint64_t> deadline = EventQueue().NextDeadline();
    if (State().WatchedHost && (!deadline || State().NextHostCheck < *deadline)) deadline = State().NextHostCheck;
    if (!deadline) return -1;
    return static_cast<int>(std::min<uint64_t>(*deadline > now ? *deadline - now : 0, std::numeric_limits<int>::max()));
}

void CheckWatchedHost(uint64_t now) {
    TLoopState& state = State();
    if (!state.WatchedHost || now < state.NextHostCheck) return;
    state.NextHostCheck = now + kHostCheckMs;
    if (ForeignWindowExists(*state.WatchedHost)) return;
    state.WatchedHost.reset();
    CloseEveryWindow();
}

}  // namespace

TMessageQueue& EventQueue() { return State().Queue; }

uint64_t QueueTicks() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Post(EventKind kind, WindowHandle window, Event event) {
    event.Kind = kind;
    event.Window = window;
    EventQueue().PostInput(event);
}

void CloseEveryWindow() {
    for (WindowHandle handle : Windows().Handles()) Post(EventKind::CloseRequest, handle);
}

void CloseWhenForeignWindowGoes(NativeWindowId window) {
    State().WatchedHost = window;
    State().NextHostCheck = QueueTicks() + kHostCheckMs;
}

bool StartTimer(uint32_t id, uint32_t intervalMs) {
    EventQueue().StartTimer(id, intervalMs, QueueTicks());
    return true;
}

void StopTimer(uint32_t id) { EventQueue().StopTimer(id); }

// One wait per turn, also when something is due already: sources that have
// something must not starve behind a timer that is always late.
Event WaitEvent() {
    for (;;) {
        const uint64_t now = QueueTicks();
        WaitForSources(EventQueue().HasDue(now) ? 0 : Timeout(now));
        CheckWatchedHost(QueueTicks());
        if (auto event = EventQueue().Take(QueueTicks())) return *event;
    }
}

void PostQuit() { EventQueue().PostQuit(); }

}  // namespace platform
