// Two alarms on IDLETIME, one armed at a time, so that the server wakes us
// only when the user's state changes: one goes off when the counter reaches
// the idle time, the other when input sets it back below. Comparisons rather
// than transitions: an alarm armed after its moment has passed goes off at
// once, so no change slips through between two alarms.

#include "platform/linux/watch/x11_idle.h"

#include "platform/linux/core/display_choice.h"

#include <X11/Xlib.h>
#include <X11/extensions/sync.h>

#include <cstring>
#include <string>

namespace platform::watch {
namespace {

void (*&SessionEndedHandler())() {
    static void (*handler)() = nullptr;
    return handler;
}

// Xlib's own handler would print its text and exit with status 1.
int EndSession(Display*) {
    SessionEndedHandler()();
    return 0;
}

struct TDisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using TConnection = std::unique_ptr<Display, TDisplayCloser>;

// ":0.0" and ":0" are one display.
std::string SessionName(std::string name) {
    const size_t colon = name.rfind(':');
    if (const size_t dot = name.find('.', colon == std::string::npos ? 0 : colon); dot != std::string::npos)
        name.erase(dot);
    return name;
}

XSyncCounter FindIdleTime(Display* display) {
    int count = 0;
    XSyncSystemCounter* counters = XSyncListSystemCounters(display, &count);
    XSyncCounter found = None;
    for (int i = 0; i < count; ++i)
        if (std::strcmp(counters[i].name, "IDLETIME") == 0) found = counters[i].counter;
    if (counters != nullptr) XSyncFreeSystemCounterList(counters);
    return found;
}

class TX11Idle final : public TIdleSource {
public:
    TX11Idle(TConnection connection, XSyncCounter idleTime, int alarmEvent, uint32_t idleSeconds)
        : display_(std::move(connection)), idleTime_(idleTime), alarmEvent_(alarmEvent),
          idleMilliseconds_(int64_t{idleSeconds} * 1000) {
        idleAlarm_ = Arm(None, XSyncPositiveComparison, idleMilliseconds_);
    }

    std::string Description() const override {
        return std::string("the X server's idle time on ") + DisplayString(display_.get());
    }
    std::string Session() const override { return "X11 " + SessionName(DisplayString(display_.get())); }
    int Descriptor() const override { return ConnectionNumber(display_.get()); }

    // XPending sends what waits first, the alarm armed last included.
    std::vector<UserChange> TakeChanges() override {
        std::vector<UserChange> changes;
        while (XPending(display_.get()) > 0) {
            XEvent event;
            XNextEvent(display_.get(), &event);
            if (event.type != alarmEvent_) continue;
            const XSyncAlarm alarm = reinterpret_cast<const XSyncAlarmNotifyEvent&>(event).alarm;
            if (waitingForIdle_ && alarm == idleAlarm_) {
                changes.push_back(UserChange::Idle);
                backAlarm_ = Arm(backAlarm_, XSyncNegativeComparison, idleMilliseconds_ - 1);
                waitingForIdle_ = false;
            } else if (!waitingForIdle_ && alarm == backAlarm_) {
                changes.push_back(UserChange::Back);
                Arm(idleAlarm_, XSyncPositiveComparison, idleMilliseconds_);
                waitingForIdle_ = true;
            }
        }
        return changes;
    }

private:
    // With no delta, an alarm that went off stays quiet until armed again.
    XSyncAlarm Arm(XSyncAlarm alarm, XSyncTestType test, int64_t milliseconds) {
        XSyncAlarmAttributes attributes{};
        attributes.trigger.counter = idleTime_;
        attributes.trigger.value_type = XSyncAbsolute;
        attributes.trigger.test_type = test;
        XSyncIntsToValue(&attributes.trigger.wait_value, static_cast<unsigned>(milliseconds & 0xFFFFFFFF),
                         static_cast<int>(milliseconds >> 32));
        XSyncIntToValue(&attributes.delta, 0);
        attributes.events = True;
        const unsigned long mask =
            XSyncCACounter | XSyncCAValueType | XSyncCATestType | XSyncCAValue | XSyncCADelta | XSyncCAEvents;
        if (alarm == None) return XSyncCreateAlarm(display_.get(), mask, &attributes);
        XSyncChangeAlarm(display_.get(), alarm, mask, &attributes);
        return alarm;
    }

    TConnection display_;
    XSyncCounter idleTime_;
    int alarmEvent_;
    int64_t idleMilliseconds_;
    XSyncAlarm idleAlarm_ = None;
    XSyncAlarm backAlarm_ = None;
    bool waitingForIdle_ = true;
};

}  // namespace

std::unique_ptr<TIdleSource> OpenX11Idle(uint32_t idleSeconds, void (*sessionEnded)()) {
    TConnection display(XOpenDisplay(nullptr));
    if (!display) throw ENoIdleSource(DisplayFailureText(false));
    const std::string name = DisplayString(display.get());
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XSyncQueryExtension(display.get(), &eventBase, &errorBase) ||
        !XSyncInitialize(display.get(), &major, &minor))
        throw ENoIdleSource("the X server on " + name + " has no SYNC extension");
    const XSyncCounter idleTime = FindIdleTime(display.get());
    if (idleTime == None) throw ENoIdleSource("the X server on " + name + " counts no IDLETIME");
    SessionEndedHandler() = sessionEnded;
    XSetIOErrorHandler(EndSession);
    return std::make_unique<TX11Idle>(std::move(display), idleTime, eventBase + XSyncAlarmNotify, idleSeconds);
}

}  // namespace platform::watch
