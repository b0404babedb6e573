#include "platform/linux/watch/idle_source_choice.h"

#include "platform/linux/core/display_choice.h"
#include "platform/linux/watch/x11_idle.h"

namespace platform::watch {

// XWayland counts only the input its own windows get: in a Wayland session
// its idle time says the user is away while they type into any other window.
std::unique_ptr<TIdleSource> OpenIdleSource(uint32_t idleSeconds, void (*sessionEnded)()) {
    if (InWaylandSession())
        throw ENoIdleSource("in the Wayland session " + WaylandDisplayName() +
                            ", X's idle time misses the input to Wayland windows");
    return OpenX11Idle(idleSeconds, sessionEnded);
}

}  // namespace platform::watch
