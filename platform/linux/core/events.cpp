// The queue's platform side: what every kind of window posts to, and the
// timers the event loop (event_loop.cpp) waits for.

#include "platform/linux/core/events.h"

#include <chrono>

#include "platform/linux/core/window_registry.h"

namespace platform {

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
    for (WindowHandle handle : Windows().Handles()) Post(EventKind::CloseRequest, handle);
}

bool StartTimer(uint32_t id, uint32_t intervalMs) {
    EventQueue().StartTimer(id, intervalMs, QueueTicks());
    return true;
}

void StopTimer(uint32_t id) { EventQueue().StopTimer(id); }

void PostQuit() { EventQueue().PostQuit(); }

}  // namespace platform
