#include "platform/linux/watch/idle_source_choice.h"

#include "platform/linux/core/display_choice.h"
#include "platform/linux/watch/mutter_idle.h"
#include "platform/linux/watch/wayland_idle.h"
#include "platform/linux/watch/x11_idle.h"

namespace platform::watch {

// Mutter first: it counts the input of the whole session, Wayland or X11,
// and offers no Wayland idle notification. Other compositors tell theirs:
// XWayland counts only the input its own windows get, so its idle time says
// the user is away while they type into any other window.
std::unique_ptr<TIdleSource> OpenIdleSource(uint32_t idleSeconds, void (*sessionEnded)(), TBusConnection* bus) {
    if (bus != nullptr)
        if (auto mutter = OpenMutterIdle(*bus, idleSeconds, sessionEnded)) return mutter;
    if (InWaylandSession()) return OpenWaylandIdle(idleSeconds, sessionEnded);
    return OpenX11Idle(idleSeconds, sessionEnded);
}

}  // namespace platform::watch
