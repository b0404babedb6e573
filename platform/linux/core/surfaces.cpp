// The client areas' pixels, kept by each kind of window its own way.

#include "platform/Platform.h"
#include "platform/linux/core/events.h"
#include "platform/linux/system/sound.h"
#include "platform/linux/core/window_registry.h"

namespace platform {

TSurface WindowSurface(WindowHandle window) { return Windows().Get(window).Surface(); }

void PresentWindowRect(WindowHandle window, const TRect& area) {
    Windows().Get(window).Present(area);
    LetSoundDeviceOpen();
}

void InvalidateWindowRect(WindowHandle window, const TRect& area) { EventQueue().Invalidate(window, area); }

}  // namespace platform
