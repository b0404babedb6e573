#include "platform/linux/events.h"

#include <chrono>

namespace platform {

TMessageQueue& EventQueue() {
    static TMessageQueue queue;
    return queue;
}

uint64_t QueueTicks() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

WindowHandle NewWindowHandle() {
    static WindowHandle next = 1;
    return next++;
}

}  // namespace platform
