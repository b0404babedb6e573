/*
 * Runs each timer on a platform timer whose id is the object's slot number in LiveTimers. The
 * setters and Loaded all go through UpdateTimer, which stops and restarts the platform timer as
 * the state requires, and Dispatch leads a tick's id back to the object.
 */
#include "framework/timer.h"

#include "base/numbered_slots.h"
#include "platform/Platform.h"

namespace {

// A timer's number is its platform id: a tick finds its timer without a search.
TNumberedSlots<TTimer>& LiveTimers() {
    static TNumberedSlots<TTimer> timers;
    return timers;
}

}  // namespace

TTimer::TTimer(TComponent* owner) : TComponent(owner), FId(static_cast<uint32_t>(LiveTimers().Add(this))) {}

TTimer::~TTimer() {
    // Stopping comes before the slot is released, so the id is not given up while its platform
    // timer still runs.
    if (FRunning) platform::StopTimer(FId);
    LiveTimers().Remove(FId);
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
    // Cleared before the checks and the start, so a refused start leaves the timer marked as
    // stopped.
    FRunning = false;
    if (!FEnabled || FInterval == 0 || !FOnTimer || InState(csLoading)) return;
    if (!platform::StartTimer(FId, FInterval)) throw EOutOfResources("Not enough timers available");
    FRunning = true;
}

void TTimer::Dispatch(uint32_t id) {
    // A tick whose id has no timer any more is ignored.
    TTimer* timer = LiveTimers().Find(id);
    if (timer != nullptr && timer->FOnTimer) timer->FOnTimer(timer);
}
