#pragma once

// GLib's main context, run inside the event loop's one wait while GTK has
// windows: its descriptors join the poll, and what they bring is dispatched
// after it.

#include <poll.h>

#include <span>
#include <vector>

namespace platform::gtk {

// Appends GLib's descriptors to fds and returns the timeout the poll may
// have, at most timeoutMs (-1: none). Each call is followed by one Dispatch.
int PrepareSources(std::vector<pollfd>& fds, int timeoutMs);
// Runs the sources that became ready; theirs are the polled descriptors
// PrepareSources appended. An error raised in a GTK callback comes out here.
void DispatchSources(std::span<const pollfd> theirs);

}  // namespace platform::gtk
