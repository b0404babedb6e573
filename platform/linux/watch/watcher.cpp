// The watch mode's loop: one wait on the quit signals, the idle source and
// the saver it runs, with no timeout, so that it wakes only when one of them
// has something to say.

#include <poll.h>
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
#include "platform/linux/watch/idle_source_choice.h"
#include "platform/linux/watch/saver_process.h"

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

// Returns the exit status.
int Watch(watch::TIdleSource& source) {
    watch::TSaverProcess& saver = Saver();
    for (;;) {
        // A saver still running (a Tab does not end it) is left to run.
        for (const watch::UserChange change : source.TakeChanges())
            if (change == watch::UserChange::Idle && !saver.Running())
                if (const std::optional<std::string> failure = saver.Start(ExecutablePath())) SayLine(*failure);
        // poll leaves out the saver's -1 while none runs.
        pollfd waits[] = {{QuitSignalDescriptor(), POLLIN, 0}, {source.Descriptor(), POLLIN, 0},
                          {saver.Descriptor(), POLLIN, 0}};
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
    }
}

}  // namespace

int WatchForIdle(uint32_t idleSeconds) {
    std::unique_ptr<watch::TIdleSource> source;
    try {
        source = watch::OpenIdleSource(idleSeconds, EndWithSession);
    } catch (const watch::ENoIdleSource& error) {
        ReportStartupFailure(std::string("no idle time to watch: ") + error.what());
        return 1;
    }
    if (!ClaimNamedMutex("Watch " + source->Session())) {
        SayLine("another watcher watches " + source->Description());
        return 0;
    }
    SayLine("watching " + source->Description() + ": the saver after " + DurationText(idleSeconds) + " idle");
    return Watch(*source);
}

}  // namespace platform
