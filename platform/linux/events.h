#pragma once

// What the SDL and the GTK windows of one run share: one queue in the classic
// order, one clock for its timers, one numbering of window handles.

#include <cstdint>

#include "base/message_queue.h"
#include "platform/Platform.h"

namespace platform {

TMessageQueue& EventQueue();
uint64_t QueueTicks();  // milliseconds, monotonic
WindowHandle NewWindowHandle();

}  // namespace platform
