// The client areas' pixels, kept by each kind of window its own way.

#include "platform/Platform.h"
#include "platform/linux/events.h"
#include "platform/linux/sound.h"
#include "platform/linux/window_registry.h"

namespace platform {

TSurface WindowSurface(WindowHandle window) { return Windows().Get(window).Surface(); }

void PresentWindowRect(WindowHandle window, const TRect& area) {
    Windows().Get(window).Present(area);
    LetSoundDeviceOpen();
}

void InvalidateWindowRect(WindowHandle window, const TRect& area) { EventQueue().Invalidate(window, area); }

}  // namespace platform
