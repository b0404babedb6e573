#include "framework/timer.h"

#include <map>

#include "platform/Platform.h"

namespace {

std::map<uint32_t, TTimer*>& LiveTimers() {
    static std::map<uint32_t, TTimer*> timers;
    return timers;
}

uint32_t NextTimerId() {
    static uint32_t next = 1;
    return next++;
}

}  // namespace

TTimer::TTimer(TComponent* owner) : TComponent(owner), FId(NextTimerId()) { LiveTimers()[FId] = this; }

TTimer::~TTimer() {
    if (FRunning) platform::StopTimer(FId);
    LiveTimers().erase(FId);
}

const TClassInfo& TTimer::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TTimer>("TTimer", &TComponent::StaticClassInfo())
                                       .Bool("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true)
                                       .Integer("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000)
                                       .Event("OnTimer", &TTimer::FOnTimer)
                                       .Creatable()
                                       .Build();
    return info;
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    UpdateTimer();
}

void TTimer::SetInterval(uint32_t interval) {
    if (interval == FInterval) return;
    FInterval = interval;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    FOnTimer = std::move(handler);
    UpdateTimer();
}

void TTimer::Loaded() {
    TComponent::Loaded();
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    if (FRunning) platform::StopTimer(FId);
    FRunning = false;
    if (!FEnabled || FInterval == 0 || !FOnTimer || InState(csLoading)) return;
    if (!platform::StartTimer(FId, FInterval)) throw EOutOfResources("Not enough timers available");
    FRunning = true;
}

void TTimer::Dispatch(uint32_t id) {
    const auto found = LiveTimers().find(id);
    if (found != LiveTimers().end() && found->second->FOnTimer) found->second->FOnTimer(found->second);
}
