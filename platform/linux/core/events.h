#pragma once

// What the windows of every kind share: one queue in the classic order and one
// clock for its timers.

#include <cstdint>

#include "base/message_queue.h"
#include "platform/Platform.h"

namespace platform {

TMessageQueue& EventQueue();
uint64_t QueueTicks();  // milliseconds, monotonic

// Queues an input event for the window.
void Post(EventKind kind, WindowHandle window, Event event = {});
// As if the user had asked each window to close.
void CloseEveryWindow();

}  // namespace platform
