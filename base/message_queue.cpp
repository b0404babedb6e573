/*
 * Keeps input, invalid areas, timers and the quit flag apart, and lets Take pick from them in a
 * fixed order of urgency. Time is always passed in by the caller, so one clock must serve
 * StartTimer, Take and HasDue. NextDeadline tells a caller how long it may sleep when Take has
 * nothing.
 */
#include "base/message_queue.h"

#include <algorithm>

void TMessageQueue::Invalidate(platform::WindowHandle window, const TRect& area) {
    if (IsEmptyRect(area)) return;
    auto [entry, inserted] = FInvalid.try_emplace(window, area);
    if (inserted) return;
    // One rectangle per window: the union may also cover ground that nobody invalidated.
    entry->second = UnionRects(entry->second, area);
}

// Timers carry no window and stay; they end through StopTimer.
void TMessageQueue::ForgetWindow(platform::WindowHandle window) {
    FInvalid.erase(window);
    std::erase_if(FInput, [window](const platform::Event& event) { return event.Window == window; });
}

void TMessageQueue::StartTimer(uint32_t id, uint32_t intervalMs, uint64_t now) {
    // FTimers stays sorted by id, which this search relies on. Starting a known id again reuses
    // its entry with a new interval and due time.
    auto place = std::lower_bound(FTimers.begin(), FTimers.end(), id,
                                  [](const TTimerState& timer, uint32_t key) { return timer.Id < key; });
    if (place == FTimers.end() || place->Id != id) place = FTimers.insert(place, {id, 0, 0});
    place->Interval = intervalMs;
    place->Due = now + intervalMs;
    // In step with another timer of the interval, a tick of its late rather
    // than early: one wake-up then serves both.
    const auto same = std::find_if(FTimers.begin(), FTimers.end(), [&](const TTimerState& timer) {
        return timer.Id != id && timer.Interval == intervalMs && intervalMs > 0;
    });
    // Rounds the gap up to whole intervals. With an interval of 50, another timer due at 1030 and
    // this one at 1050, the gap of 20 becomes 50 and this one moves to 1080. The search above
    // skips interval 0, which would divide by zero here.
    if (same != FTimers.end() && same->Due < place->Due)
        place->Due = same->Due + (place->Due - same->Due + intervalMs - 1) / intervalMs * intervalMs;
}

void TMessageQueue::StopTimer(uint32_t id) {
    std::erase_if(FTimers, [id](const TTimerState& timer) { return timer.Id == id; });
}

size_t TMessageQueue::Earliest() const {
    const auto earliest = std::min_element(FTimers.begin(), FTimers.end(),
                                           [](const TTimerState& a, const TTimerState& b) { return a.Due < b.Due; });
    return static_cast<size_t>(earliest - FTimers.begin());
}

std::optional<platform::Event> TMessageQueue::Take(uint64_t now) {
    platform::Event event;
    if (!FInput.empty()) {
        event = FInput.front();
        FInput.pop_front();
        return event;
    }
    if (FQuit) {
        FQuit = false;
        event.Kind = platform::EventKind::Quit;
        return event;
    }
    if (!FInvalid.empty()) {
        event.Kind = platform::EventKind::Paint;
        event.Window = FInvalid.begin()->first;
        event.Area = FInvalid.begin()->second;
        FInvalid.erase(FInvalid.begin());
        return event;
    }
    // Without timers Earliest returns the size, so the bound is tested before the index is used.
    if (const size_t due = Earliest(); !FTimersHeld && due < FTimers.size() && FTimers[due].Due <= now) {
        TTimerState& timer = FTimers[due];
        // Counted from now, not from the old due time, so missed ticks are dropped: due at 1000
        // and taken at 1120, an interval of 50 gives 1170.
        timer.Due = now + timer.Interval;
        event.Kind = platform::EventKind::Timer;
        event.TimerId = timer.Id;
        return event;
    }
    return std::nullopt;
}

std::optional<uint64_t> TMessageQueue::NextDeadline(uint64_t slackMs) const {
    const size_t earliest = Earliest();
    if (FTimersHeld || earliest == FTimers.size()) return std::nullopt;
    uint64_t deadline = FTimers[earliest].Due;
    // With timers due at 100, 105 and 130 and a slack of 10, the answer is 105.
    for (const TTimerState& timer : FTimers)
        if (timer.Due <= FTimers[earliest].Due + slackMs) deadline = std::max(deadline, timer.Due);
    return deadline;
}

bool TMessageQueue::HasDue(uint64_t now) const {
    const std::optional<uint64_t> deadline = NextDeadline();
    return !FInput.empty() || FQuit || !FInvalid.empty() || (deadline && *deadline <= now);
}
