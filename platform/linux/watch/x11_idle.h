#pragma once

// The X server's idle time: the SYNC extension's IDLETIME counter, which
// input sets back to 0 and so does XResetScreenSaver, the heartbeat a video
// player sends to keep the screen awake.

#include <cstdint>
#include <memory>

#include "platform/linux/watch/idle_source.h"

namespace platform::watch {

// Connects to $DISPLAY. sessionEnded is called, from within TakeChanges, once
// the display has gone; it ends the process. Raises ENoIdleSource.
std::unique_ptr<TIdleSource> OpenX11Idle(uint32_t idleSeconds, void (*sessionEnded)());

}  // namespace platform::watch
