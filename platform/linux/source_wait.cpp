#include "platform/linux/source_wait.h"

#include <poll.h>

#include <span>
#include <vector>

#include "platform/linux/dialog_window.h"
#include "platform/linux/events.h"
#include "platform/linux/gtk_loader.h"
#include "platform/linux/quit_signals.h"
#include "platform/linux/x11_display.h"
#include "platform/linux/x11_window.h"

namespace platform {

void WaitForSources(int timeoutMs) {
    static std::vector<pollfd> fds;
    fds.clear();
    // The flush may read what the server sent, and a reply read on the way
    // may have brought events along: those wait in Xlib's queue, not on the
    // connection.
    x11::FlushPuts();
    if (x11::TranslateEvents(false)) timeoutMs = 0;
    fds.push_back({XConnectionDescriptor(), POLLIN, 0});
    fds.push_back({QuitSignalDescriptor(), POLLIN, 0});
    const gtk::TModule* gtk = HasDialogWindows() ? LoadedGtkModule() : nullptr;
    if (gtk != nullptr) timeoutMs = gtk->PrepareSources(fds, timeoutMs);
    poll(fds.data(), fds.size(), timeoutMs);
    if (fds[0].revents != 0) x11::TranslateEvents(true);
    if (fds[1].revents != 0 && TakeQuitSignals()) CloseEveryWindow();
    if (gtk != nullptr) gtk->DispatchSources(std::span(fds).subspan(2));
}

}  // namespace platform
