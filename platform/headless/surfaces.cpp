// Each window's client area is a bitmap in memory; presenting records the rectangle.

#include "platform/Platform.h"
#include "platform/headless/headless.h"

namespace platform {

using headless::TheMachine;

TSurface WindowSurface(WindowHandle handle) {
    headless::Window& window = headless::WindowOf(handle);
    const int32_t width = window.bounds.Right - window.bounds.Left;
    return {window.pixels.data(), width, window.bounds.Bottom - window.bounds.Top, width};
}

void PresentWindowRect(WindowHandle window, const TRect& area) { headless::WindowOf(window).presented.push_back(area); }

void InvalidateWindowRect(WindowHandle window, const TRect& area) { TheMachine().queue.Invalidate(window, area); }

}  // namespace platform
