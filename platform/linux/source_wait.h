#pragma once

namespace platform {

// Blocks in one poll on every source's descriptor (the display back end's,
// GLib's sources while GTK has windows, the quit signals) until one has
// something or timeoutMs has passed (-1: no limit), then takes what is ready:
// the display's events and GTK's become the queue's, a quit signal closes
// every window.
void WaitForSources(int timeoutMs);

}  // namespace platform
