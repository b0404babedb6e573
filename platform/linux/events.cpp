// The event loop: our X windows' events, GTK's, the queue's timers and the
// look at a preview's host, all in one wait.

#include "platform/linux/events.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/linux/gtk_window.h"
#include "platform/linux/window_registry.h"
#include "platform/linux/x11_display.h"
#include "platform/linux/x11_window.h"

namespace platform {
namespace {

struct TWaitState {
    std::optional<int32_t> WatchedHost;
    uint64_t NextHostCheck = 0;
};

// Each look at the host is a round trip to the X server; twice a second is
// soon enough for a preview whose dialog has gone.
constexpr uint64_t kHostCheckMs = 500;

TWaitState& State() {
    static TWaitState state;
    return state;
}

void CheckWatchedHost(uint64_t now) {
    TWaitState& state = State();
    if (!state.WatchedHost || now < state.NextHostCheck) return;
    state.NextHostCheck = now + kHostCheckMs;
    if (ForeignWindowExists(*state.WatchedHost)) return;
    state.WatchedHost.reset();
    CloseEveryWindow();
}

}  // namespace

TMessageQueue& EventQueue() {
    static TMessageQueue queue;
    return queue;
}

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
    for (const auto& [handle, window] : Windows()) Post(EventKind::CloseRequest, handle);
}

void CloseWhenForeignWindowGoes(int32_t handle) {
    State().WatchedHost = handle;
    State().NextHostCheck = QueueTicks() + kHostCheckMs;
}

bool StartTimer(uint32_t id, uint32_t intervalMs) {
    EventQueue().StartTimer(id, intervalMs, QueueTicks());
    return true;
}

void StopTimer(uint32_t id) { EventQueue().StopTimer(id); }

// X is read again at least this often while GTK waits.
constexpr int kXReadMs = 50;

Event WaitEvent() {
    for (;;) {
        x11::FlushPuts();
        x11::TranslateEvents(true);
        if (gtk::HasWindows()) gtk::Iterate(0);
        CheckWatchedHost(QueueTicks());
        if (auto event = EventQueue().Take(QueueTicks())) return *event;
        std::optional<uint64_t> deadline = EventQueue().NextDeadline();
        if (State().WatchedHost && (!deadline || State().NextHostCheck < *deadline)) deadline = State().NextHostCheck;
        const uint64_t now = QueueTicks();
        const int timeout = deadline ? static_cast<int>(std::min<uint64_t>(*deadline > now ? *deadline - now : 0, 1000))
                                     : 1000;
        pollfd x11{XConnectionDescriptor(), POLLIN, 0};
        if (gtk::HasWindows()) gtk::Iterate(std::min(timeout, kXReadMs));
        else if (x11.fd >= 0) poll(&x11, 1, timeout);
        else std::this_thread::sleep_for(std::chrono::milliseconds(timeout));
    }
}

void PostQuit() { EventQueue().PostQuit(); }

}  // namespace platform
