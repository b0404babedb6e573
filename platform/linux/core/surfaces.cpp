// The client areas' pixels, kept by each kind of window its own way.

#include <utility>

#include "platform/Platform.h"
#include "platform/linux/core/events.h"
#include "platform/linux/core/window_registry.h"
#include "platform/linux/system/sound.h"

namespace platform {

TSurface WindowSurface(WindowHandle window) { return Windows().Get(window).Surface(); }

// The run's first present is its first frame on its way to the screen: only
// then may the sound device open, as opening it loads and starts much, and
// the scene comes first.
void PresentWindowRect(WindowHandle window, const TRect& area) {
    Windows().Get(window).Present(area);
    static bool firstFrameOut = false;
    if (!std::exchange(firstFrameOut, true)) LetSoundDeviceOpen();
}

void InvalidateWindowRect(WindowHandle window, const TRect& area) { EventQueue().Invalidate(window, area); }

}  // namespace platform
