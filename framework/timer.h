#pragma once

#include <cstdint>

#include "framework/component.h"
#include "framework/notify_event.h"

class EOutOfResources : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EOutOfResources"; }
};

// Calls OnTimer through the event loop every Interval milliseconds, while it is
// enabled, its interval is not zero and a handler is set.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    uint32_t Interval() const { return FInterval; }
    void SetInterval(uint32_t interval);
    void SetOnTimer(TNotifyEvent handler);
    const TNotifyEvent& OnTimer() const { return FOnTimer; }

    void Loaded() override;

    // Runs the handler of the timer with this platform id, if it still exists.
    static void Dispatch(uint32_t id);

private:
    // Every change restarts the timer, as the platform's timers do.
    void UpdateTimer();

    uint32_t FId;
    bool FEnabled = true;
    bool FRunning = false;
    uint32_t FInterval = 1000;
    TNotifyEvent FOnTimer;
};
