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

    // A timer of the same interval as another ticks in step with it, its
    // first tick at most an interval late.
    void StartTimer(uint32_t id, uint32_t intervalMs, uint64_t now);
    void StopTimer(uint32_t id);
    // While held no timer falls due; each keeps its place and, let go,
    // fires once however late (a run that sleeps while nobody can see it).
    void HoldTimers(bool held) { FTimersHeld = held; }

    // The next event that is due at time now, if any.
    std::optional<platform::Event> Take(uint64_t now);
    // When the earliest timer falls due; nothing without timers or while they
    // are held. With slack: the last of the timers that fall due within it of
    // the earliest, so that one wake-up serves them all (one timer per
    // monitor's window ticks with the others).
    std::optional<uint64_t> NextDeadline(uint64_t slackMs = 0) const;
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
    bool FTimersHeld = false;
};
