#pragma once

// GNOME's idle time, on Wayland and on X11 alike: mutter's idle monitor on the
// session bus, which counts the input of every window, XWayland's included.

#include <cstdint>
#include <memory>

#include "platform/linux/watch/bus_connection.h"
#include "platform/linux/watch/idle_source.h"

namespace platform::watch {

// Null when no mutter owns its idle monitor's name on the bus. sessionEnded
// is called, from within TakeChanges, once the bus has gone; it ends the
// process. Raises ENoIdleSource when the monitor refuses the watch.
std::unique_ptr<TIdleSource> OpenMutterIdle(TBusConnection& bus, uint32_t idleSeconds, void (*sessionEnded)());

}  // namespace platform::watch
