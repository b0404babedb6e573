// The watch mode's loop: one wait on the quit signals, the idle source, the
// session bus, the saver it runs and, only after an inhibitor went while the
// user was idle, a one-shot timer for the whole idle time again. No timeout:
// it wakes only when one of them has something to say.

#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "platform/linux/system/process.h"
#include "platform/linux/system/quit_signals.h"
#include "platform/linux/watch/bus_connection.h"
#include "platform/linux/watch/desktop_state.h"
#include "platform/linux/watch/idle_source_choice.h"
#include "platform/linux/watch/saver_process.h"
#include "platform/linux/watch/saver_rule.h"

namespace platform {
namespace {

watch::TSaverProcess& Saver() {
    static watch::TSaverProcess saver;
    return saver;
}

// For a watcher the display's end is the session's: its normal end.
void EndWithSession() {
    Saver().Stop();
    std::fflush(stderr);
    _exit(0);
}

std::string DurationText(uint32_t seconds) {
    const bool minutes = seconds % 60 == 0;
    const uint32_t count = minutes ? seconds / 60 : seconds;
    return std::to_string(count) + (minutes ? " minute" : " second") + (count == 1 ? "" : "s");
}

// The wait for a whole idle time after an inhibitor went: armed only then.
class TRewait {
public:
    explicit TRewait(uint32_t idleSeconds)
        : descriptor_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)), seconds_(idleSeconds) {}
    TRewait(const TRewait&) = delete;
    TRewait& operator=(const TRewait&) = delete;
    ~TRewait() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    int Descriptor() const { return descriptor_; }
    // False when the timer cannot be set.
    bool Arm(bool on) {
        itimerspec time{};
        if (on) time.it_value.tv_sec = seconds_;
        return descriptor_ >= 0 && timerfd_settime(descriptor_, 0, &time, nullptr) == 0;
    }
    // True when the time has passed since it was armed.
    bool Over() {
        uint64_t expirations = 0;
        return read(descriptor_, &expirations, sizeof expirations) == sizeof expirations && expirations > 0;
    }

private:
    int descriptor_;
    uint32_t seconds_;
};

class TWatcher {
public:
    TWatcher(watch::TIdleSource& source, watch::TBusConnection* bus, watch::TDesktopState& desktop,
             uint32_t idleSeconds)
        : source_(source), bus_(bus), desktop_(desktop), rewait_(idleSeconds) {}

    // Returns the exit status.
    int Run() {
        watch::TSaverProcess& saver = Saver();
        for (;;) {
            // The bus first: its callbacks note changes for the idle source
            // and the desktop both, taken next.
            if (bus_ != nullptr) bus_->Process();
            for (const watch::UserChange change : source_.TakeChanges())
                Apply(change == watch::UserChange::Idle ? watch::WatchEvent::UserIdle : watch::WatchEvent::UserBack);
            for (const watch::WatchEvent event : desktop_.TakeChanges()) Apply(event);
            // poll leaves out the descriptors of -1: no saver, no bus.
            pollfd waits[] = {{QuitSignalDescriptor(), POLLIN, 0}, {source_.Descriptor(), POLLIN, 0},
                              {saver.Descriptor(), POLLIN, 0},
                              {bus_ != nullptr ? bus_->Descriptor() : -1, POLLIN, 0},
                              {rewait_.Descriptor(), POLLIN, 0}};
            if (poll(waits, std::size(waits), -1) < 0) {
                if (errno == EINTR) continue;
                SayLine(std::string("cannot wait for the idle time: ") + std::strerror(errno));
                saver.Stop();
                return 1;
            }
            if (waits[0].revents != 0 && TakeQuitSignals()) {
                saver.Stop();
                return 0;
            }
            if (waits[2].revents != 0) saver.Reap();
            if (waits[4].revents != 0 && rewait_.Over()) Apply(watch::WatchEvent::RewaitOver);
        }
    }

private:
    void Apply(watch::WatchEvent event) {
        watch::TSaverProcess& saver = Saver();
        const watch::TWatchStep step = watch::NextWatchStep(facts_, event, saver.Running());
        if (step.Facts.Rewaiting != facts_.Rewaiting && !rewait_.Arm(step.Facts.Rewaiting))
            SayLine(std::string("cannot time the wait after an inhibitor: ") + std::strerror(errno));
        facts_ = step.Facts;
        // A saver still running (a Tab does not end it) is left to run.
        if (step.Action == watch::SaverAction::Start) {
            if (const std::optional<std::string> failure = saver.Start(ExecutablePath())) SayLine(*failure);
        } else if (step.Action == watch::SaverAction::Stop) {
            saver.Stop();
        }
    }

    watch::TIdleSource& source_;
    watch::TBusConnection* bus_;
    watch::TDesktopState& desktop_;
    TRewait rewait_;
    watch::TWatchFacts facts_;
};

std::string Listing(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

}  // namespace

int WatchForIdle(uint32_t idleSeconds) {
    const std::unique_ptr<watch::TBusConnection> bus = watch::TBusConnection::Open();
    std::unique_ptr<watch::TIdleSource> source;
    try {
        source = watch::OpenIdleSource(idleSeconds, EndWithSession, bus.get());
    } catch (const watch::ENoIdleSource& error) {
        ReportStartupFailure(std::string("no idle time to watch: ") + error.what());
        return 1;
    }
    if (!ClaimNamedMutex("Watch " + source->Session())) {
        SayLine("another watcher watches " + source->Description());
        return 0;
    }
    watch::TDesktopState desktop(bus.get());
    SayLine("watching " + source->Description() + ": the saver after " + DurationText(idleSeconds) + " idle");
    if (!desktop.Present().empty())
        SayLine("also heeding " + Listing(desktop.Present()) + " on the session bus");
    return TWatcher(*source, bus.get(), desktop, idleSeconds).Run();
}

}  // namespace platform
