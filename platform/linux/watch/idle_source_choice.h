#pragma once

// Which idle source the session offers: the one file that knows them all.

#include <cstdint>
#include <memory>

#include "platform/linux/watch/idle_source.h"

namespace platform::watch {

// sessionEnded is called once the session's display has gone; it ends the
// process. Raises ENoIdleSource when the session offers none.
std::unique_ptr<TIdleSource> OpenIdleSource(uint32_t idleSeconds, void (*sessionEnded)());

}  // namespace platform::watch
