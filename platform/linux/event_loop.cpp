#include "platform/linux/source_wait.h"

#include <poll.h>

#include <span>
#include <vector>

#include "platform/linux/dialogs/dialog_window.h"
#include "platform/linux/core/display_back_end.h"
#include "platform/linux/core/events.h"
#include "platform/linux/dialogs/gtk_loader.h"
#include "platform/linux/system/quit_signals.h"

namespace platform {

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

}  // namespace platform
