/*
 * Finds our windows by the X ids that events carry. KnownAs files an id under the window's handle,
 * the destructor removes it, and lookups go from id to handle to the Windows() registry.
 */
#include "platform/linux/x11/x11_window.h"

#include <unordered_map>

#include "platform/linux/core/events.h"

namespace platform::x11 {
namespace {

// Handles, not windows: a window being destroyed is no longer found.
std::unordered_map<unsigned long, WindowHandle>& HandlesByXId() {
    static std::unordered_map<unsigned long, WindowHandle> handles;
    return handles;
}

}  // namespace

TX11Window::~TX11Window() {
    if (FKnownAs != 0) HandlesByXId().erase(FKnownAs);
}

// Meant for one id per window: the destructor erases only the id kept here.
void TX11Window::KnownAs(unsigned long xwindow) {
    FKnownAs = xwindow;
    HandlesByXId()[xwindow] = FHandle;
}

void TX11Window::Exposed(int x, int y, int width, int height) {
    // From origin and size to edges: x 10 with width 5 ends at 15.
    EventQueue().Invalidate(FHandle, {x, y, x + width, y + height});
}

void TX11Window::Resized(int width, int height) {
    Event resize;
    resize.SizeType = 0;
    resize.Width = width;
    resize.Height = height;
    Post(EventKind::Resize, FHandle, resize);
}

// Only X11 windows are known by an X id.
TX11Window* X11WindowKnownAs(unsigned long xwindow) {
    const auto known = HandlesByXId().find(xwindow);
    return known != HandlesByXId().end() ? static_cast<TX11Window*>(Windows().Find(known->second)) : nullptr;
}

// One visible window settles it; with no window found the answer is false, not true.
bool EveryX11WindowObscured() {
    bool any = false;
    for (const auto& [xwindow, handle] : HandlesByXId()) {
        const TWindow* window = Windows().Find(handle);
        if (window == nullptr) continue;
        if (!static_cast<const TX11Window*>(window)->Obscured()) return false;
        any = true;
    }
    return any;
}

// A copy, so the map can change while the caller loops; each pointer lasts only as long as its
// window.
std::vector<TX11Window*> KnownX11Windows() {
    std::vector<TX11Window*> windows;
    for (const auto& [xwindow, handle] : HandlesByXId())
        if (TWindow* window = Windows().Find(handle)) windows.push_back(static_cast<TX11Window*>(window));
    return windows;
}

}  // namespace platform::x11
