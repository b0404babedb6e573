#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "base/platform_events.h"

// The classic desktop message order, for back ends without a queue of their own:
// input in arrival order, then the quit request, then one repaint per window with
// everything invalidated so far, then due timers, each fired once however late.
class TMessageQueue {
public:
    void PostInput(const platform::Event& event) { FInput.push_back(event); }
    void Invalidate(platform::WindowHandle window, const TRect& area);
    void ForgetWindow(platform::WindowHandle window);
    void PostQuit() { FQuit = true; }

    void StartTimer(uint32_t id, uint32_t intervalMs, uint64_t now);
    void StopTimer(uint32_t id);

    // The next event that is due at time now, if any.
    std::optional<platform::Event> Take(uint64_t now);
    // When the earliest timer falls due; nothing without timers.
    std::optional<uint64_t> NextDeadline() const;
    bool HasInput() const { return !FInput.empty(); }
    // Whether Take would hand out an event at time now.
    bool HasDue(uint64_t now) const;

private:
    struct TTimerState {
        uint32_t Id;
        uint32_t Interval;
        uint64_t Due;
    };

    // The timer that falls due first, the lowest id among equals; FTimers.size() without timers.
    size_t Earliest() const;

    std::deque<platform::Event> FInput;
    std::map<platform::WindowHandle, TRect> FInvalid;
    // By id. A few timers, looked at on every tick: a plain array walks fastest.
    std::vector<TTimerState> FTimers;
    bool FQuit = false;
};
