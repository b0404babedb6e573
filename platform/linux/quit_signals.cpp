#include "platform/linux/quit_signals.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "platform/Platform.h"

namespace platform {
namespace {

int gDescriptor = -1;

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
    while (read(gDescriptor, info, sizeof info) > 0) came = true;
    return came;
}

}  // namespace platform
