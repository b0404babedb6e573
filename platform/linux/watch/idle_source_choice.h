#pragma once

// Which idle source the session offers: the one file that knows them all.

#include <cstdint>
#include <memory>

#include "platform/linux/watch/bus_connection.h"
#include "platform/linux/watch/idle_source.h"

namespace platform::watch {

// sessionEnded is called once the session's display or bus has gone; it ends
// the process. bus is the session's, or null. Raises ENoIdleSource when the
// session offers none.
std::unique_ptr<TIdleSource> OpenIdleSource(uint32_t idleSeconds, void (*sessionEnded)(), TBusConnection* bus);

}  // namespace platform::watch
