#include "platform/linux/quit_signals.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "platform/Platform.h"

namespace platform {
namespace {

int gDescriptor = -1;
int gReceived = 0;  // the last quit signal read

}  // namespace

// Threads started later (SDL's audio, GLib's workers) inherit the mask, so
// the signals reach no thread but wait on the descriptor.
void PrepareProcess() {
    sigset_t quit;
    sigemptyset(&quit);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&quit, signal);
    sigprocmask(SIG_BLOCK, &quit, nullptr);
    gDescriptor = signalfd(-1, &quit, SFD_NONBLOCK | SFD_CLOEXEC);
    // Without the descriptor the signals keep their default: they end the process.
    if (gDescriptor < 0) sigprocmask(SIG_UNBLOCK, &quit, nullptr);
}

int QuitSignalDescriptor() { return gDescriptor; }

bool TakeQuitSignals() {
    signalfd_siginfo info[4];
    bool came = false;
    for (ssize_t length; (length = read(gDescriptor, info, sizeof info)) > 0; came = true)
        gReceived = static_cast<int>(info[length / sizeof info[0] - 1].ssi_signo);
    return came;
}

// Raised again with its default action, now that the windows are closed: the
// process ends as killed by it.
void EndByQuitSignal() {
    if (gReceived == 0) return;
    signal(gReceived, SIG_DFL);
    raise(gReceived);
    sigset_t received;
    sigemptyset(&received);
    sigaddset(&received, gReceived);
    sigprocmask(SIG_UNBLOCK, &received, nullptr);
}

}  // namespace platform
