#include "framework/timer.h"

#include <vector>

#include "platform/Platform.h"

namespace {

// Timer id - 1 is a timer's slot, null once it is gone; ids are never reused,
// so a tick finds its timer without a search.
std::vector<TTimer*>& LiveTimers() {
    static std::vector<TTimer*> timers;
    return timers;
}

uint32_t NewTimerId(TTimer* timer) {
    LiveTimers().push_back(timer);
    return static_cast<uint32_t>(LiveTimers().size());
}

}  // namespace

TTimer::TTimer(TComponent* owner) : TComponent(owner), FId(NewTimerId(this)) {}

TTimer::~TTimer() {
    if (FRunning) platform::StopTimer(FId);
    LiveTimers()[FId - 1] = nullptr;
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
    TTimer* timer = id >= 1 && id <= LiveTimers().size() ? LiveTimers()[id - 1] : nullptr;
    if (timer != nullptr && timer->FOnTimer) timer->FOnTimer(timer);
}
