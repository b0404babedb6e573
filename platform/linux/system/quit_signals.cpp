#include "platform/linux/system/quit_signals.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "platform/Platform.h"

namespace platform {
namespace {

struct TQuitSignalsState {
    int Descriptor = -1;
    int Received = 0;  // the last quit signal read
};

TQuitSignalsState& State() {
    static TQuitSignalsState state;
    return state;
}

}  // namespace

// Threads started later (SDL's audio, GLib's workers) inherit the mask, so
// the signals reach no thread but wait on the descriptor.
void HoldQuitSignals() {
    sigset_t quit;
    sigemptyset(&quit);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&quit, signal);
    sigprocmask(SIG_BLOCK, &quit, nullptr);
    State().Descriptor = signalfd(-1, &quit, SFD_NONBLOCK | SFD_CLOEXEC);
    // Without the descriptor the signals keep their default: they end the process.
    if (State().Descriptor < 0) sigprocmask(SIG_UNBLOCK, &quit, nullptr);
}

int QuitSignalDescriptor() { return State().Descriptor; }

bool TakeQuitSignals() {
    signalfd_siginfo info[4];
    bool came = false;
    for (ssize_t length; (length = read(State().Descriptor, info, sizeof info)) > 0; came = true)
        State().Received = static_cast<int>(info[length / sizeof info[0] - 1].ssi_signo);
    return came;
}

// Raised again with its default action, now that the windows are closed: the
// process ends as killed by it.
void EndByQuitSignal() {
    const int received = State().Received;
    if (received == 0) return;
    signal(received, SIG_DFL);
    raise(received);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, received);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace platform
