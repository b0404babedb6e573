// The event loop: the display's events, GTK's, the quit signals, the queue's
// timers and the look at a preview's host, all in one wait.

#include <poll.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/Platform.h"
#include "platform/linux/core/events.h"
#include "platform/linux/dialogs/dialog_window.h"
#include "platform/linux/dialogs/gtk_loader.h"
#include "platform/linux/display_selection.h"
#include "platform/linux/system/quit_signals.h"
#include "platform/linux/x11/x11_display.h"

namespace platform {
namespace {

struct THostWatch {
    std::optional<NativeWindowId> Host;
    uint64_t NextCheck = 0;
};

// Each look at the host is a round trip to the X server; twice a second is
// soon enough for a preview whose dialog has gone.
constexpr uint64_t kHostCheckMs = 500;

THostWatch& HostWatch() {
    static THostWatch watch;
    return watch;
}

// Timers due this close together share one wake-up: the first of them waits
// for the last, unnoticeably.
constexpr uint64_t kTimerSlackMs = 2;

// Until the next timer (none while asleep), the next look at the host or the
// display back end's next look; -1: nothing to wait for but the sources.
int Timeout(uint64_t now) {
    std::optional<uint64_t> deadline = EventQueue().NextDeadline(kTimerSlackMs);
    if (HostWatch().Host && (!deadline || HostWatch().NextCheck < *deadline)) deadline = HostWatch().NextCheck;
    if (const int look = DisplayBackEnd().LookAgainInMs(); look >= 0 && (!deadline || now + look < *deadline))
        deadline = now + look;
    if (!deadline) return -1;
    return static_cast<int>(std::min<uint64_t>(*deadline > now ? *deadline - now : 0, std::numeric_limits<int>::max()));
}

void CheckWatchedHost(uint64_t now) {
    THostWatch& watch = HostWatch();
    if (!watch.Host || now < watch.NextCheck) return;
    watch.NextCheck = now + kHostCheckMs;
    if (x11::ForeignWindowExists(*watch.Host)) return;
    watch.Host.reset();
    CloseEveryWindow();
}

// Blocks in one poll on every source's descriptor (the display back end's,
// GLib's sources while GTK has windows, the quit signals) until one has
// something or timeoutMs has passed (-1: no limit), then takes what is ready:
// the display's events and GTK's become the queue's, a quit signal closes
// every window.
void WaitForSources(int timeoutMs) {
    static std::vector<pollfd> fds;
    fds.clear();
    TDisplayBackEnd& display = DisplayBackEnd();
    if (display.Flush()) timeoutMs = 0;
    fds.push_back({display.Descriptor(), display.PollEvents(), 0});
    fds.push_back({QuitSignalDescriptor(), POLLIN, 0});
    const gtk::TModule* gtk = HasDialogWindows() ? LoadedGtkModule() : nullptr;
    if (gtk != nullptr) timeoutMs = gtk->PrepareSources(fds, timeoutMs);
    // Left out of the poll, the display's descriptor is read after it all the
    // same: the read finds what came, or nothing.
    const bool deferred = fds[0].events == POLLIN && timeoutMs >= 0 && timeoutMs < display.ReadDelayMs();
    if (deferred) fds[0].fd = -1;
    poll(fds.data(), fds.size(), timeoutMs);
    display.ReadEvents(deferred ? POLLIN : fds[0].revents);
    if (fds[1].revents != 0 && TakeQuitSignals()) CloseEveryWindow();
    if (gtk != nullptr) gtk->DispatchSources(std::span(fds).subspan(2));
}

// When the loop last woke from a wait. The timers that fire in one turn
// count their next interval from it alike, and so keep in step: how long the
// handlers before them took moves none apart.
uint64_t& TurnTime() {
    static uint64_t turn = 0;
    return turn;
}

}  // namespace

void CloseWhenForeignWindowGoes(NativeWindowId window) {
    HostWatch().Host = window;
    HostWatch().NextCheck = QueueTicks() + kHostCheckMs;
}

// One look at the sources for each event, also when something is due
// already: sources that have something must not starve behind a timer that
// is always late.
Event WaitEvent() {
    for (;;) {
        uint64_t& turn = TurnTime();
        if (EventQueue().HasDue(turn)) {
            WaitForSources(0);
        } else {
            WaitForSources(Timeout(QueueTicks()));
            turn = QueueTicks();
        }
        CheckWatchedHost(QueueTicks());
        if (auto event = EventQueue().Take(turn)) return *event;
    }
}

}  // namespace platform
