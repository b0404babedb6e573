#include "base/message_queue.h"

#include <algorithm>

void TMessageQueue::Invalidate(platform::WindowHandle window, const TRect& area) {
    if (IsEmptyRect(area)) return;
    auto [entry, inserted] = FInvalid.try_emplace(window, area);
    if (inserted) return;
    entry->second = UnionRects(entry->second, area);
}

void TMessageQueue::ForgetWindow(platform::WindowHandle window) {
    FInvalid.erase(window);
    std::erase_if(FInput, [window](const platform::Event& event) { return event.Window == window; });
}

void TMessageQueue::StartTimer(uint32_t id, uint32_t intervalMs, uint64_t now) {
    FTimers[id] = {intervalMs, now + intervalMs};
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
    auto due = std::min_element(FTimers.begin(), FTimers.end(),
                                [](const auto& a, const auto& b) { return a.second.Due < b.second.Due; });
    if (due != FTimers.end() && due->second.Due <= now) {
        due->second.Due = now + due->second.Interval;
        event.Kind = platform::EventKind::Timer;
        event.TimerId = due->first;
        return event;
    }
    return std::nullopt;
}

std::optional<uint64_t> TMessageQueue::NextDeadline() const {
    std::optional<uint64_t> earliest;
    for (const auto& [id, timer] : FTimers)
        if (!earliest || timer.Due < *earliest) earliest = timer.Due;
    return earliest;
}
