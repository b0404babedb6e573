// The event loop on a virtual clock: waiting jumps to the next scripted input,
// timer or foreign window's end.

#include <algorithm>
#include <stdexcept>

#include "platform/Platform.h"
#include "platform/headless/headless.h"

namespace platform {

using headless::TheMachine;

namespace {

void PostCloseRequest(headless::Machine& machine, WindowHandle window) {
    Event close;
    close.Kind = EventKind::CloseRequest;
    close.Window = window;
    machine.queue.PostInput(close);
}

// Foreign windows go at their time. A window of ours drawing into one is asked
// to close as it goes; once the watched one is gone, every window of the
// program is.
void EndForeignWindows(headless::Machine& machine) {
    std::erase_if(machine.foreignWindowEnds, [&machine](const auto& end) {
        if (end.second > machine.now) return false;
        machine.foreignWindows.erase(end.first);
        for (const auto& [handle, window] : machine.windows)
            if (window.foreign == end.first) PostCloseRequest(machine, handle);
        return true;
    });
    if (!machine.watchedForeignWindow || machine.foreignWindows.contains(*machine.watchedForeignWindow)) return;
    machine.watchedForeignWindow.reset();
    for (const auto& [handle, window] : machine.windows) PostCloseRequest(machine, handle);
}

}  // namespace

void CloseWhenForeignWindowGoes(NativeWindowId window) { TheMachine().watchedForeignWindow = window; }

bool StartTimer(uint32_t id, uint32_t intervalMs) {
    if (TheMachine().timersRefused) return false;
    TheMachine().queue.StartTimer(id, intervalMs, TheMachine().now);
    return true;
}

void StopTimer(uint32_t id) { TheMachine().queue.StopTimer(id); }

Event WaitEvent() {
    headless::Machine& machine = TheMachine();
    for (;;) {
        auto& script = machine.scriptedInput;
        while (!script.empty() && script.begin()->first <= machine.now) {
            machine.queue.PostInput(script.begin()->second);
            script.erase(script.begin());
        }
        EndForeignWindows(machine);
        if (auto event = machine.queue.Take(machine.now)) return *event;
        std::optional<uint64_t> next = machine.queue.NextDeadline();
        if (!script.empty() && (!next || script.begin()->first < *next)) next = script.begin()->first;
        for (const auto& [handle, end] : machine.foreignWindowEnds)
            if (!next || end < *next) next = end;
        if (!next) throw std::logic_error("headless: the event loop waits for nothing that will ever come");
        if (*next > machine.endOfTime) throw std::logic_error("headless: the event loop runs past the end of time");
        machine.now = std::max(machine.now, *next);
    }
}

void PostQuit() { TheMachine().queue.PostQuit(); }

}  // namespace platform
