// The X11 display back end: the screen, the bell, the saver's windows and the
// display's events on their way to them.

#include "platform/linux/x11/x11_back_end.h"

#include <poll.h>

#include "platform/linux/core/events.h"
#include "platform/linux/x11/x11_display.h"
#include "platform/linux/x11/x11_foreign_window.h"
#include "platform/linux/x11/x11_monitors.h"
#include "platform/linux/x11/x11_window.h"

// Xlib last: its macros (None) would clash with the names above.
#include <X11/Xlib.h>

namespace platform {
namespace x11 {

TX11Window::~TX11Window() {
    if (FKnownAs != 0) X11BackEnd().RemoveWindow(FKnownAs);
}

void TX11Window::KnownAs(unsigned long xwindow) {
    FKnownAs = xwindow;
    X11BackEnd().AddWindow(xwindow, FHandle);
}

void TX11Window::Exposed(int x, int y, int width, int height) {
    EventQueue().Invalidate(FHandle, {x, y, x + width, y + height});
}

void TX11Window::Resized(int width, int height) {
    Event resize;
    resize.SizeType = 0;
    resize.Width = width;
    resize.Height = height;
    Post(EventKind::Resize, FHandle, resize);
}

TPoint TX11BackEnd::ScreenSize() {
    const TRect primary = Monitors().front().Bounds;
    return {primary.Right - primary.Left, primary.Bottom - primary.Top};
}

std::vector<TMonitor> TX11BackEnd::Monitors() { return ListMonitors(RequireDisplay()); }

void TX11BackEnd::Beep() {
    if (Display* display = XConnection()) {
        XBell(display, 0);
        XFlush(display);
    }
}

// Into the window DrawIntoForeignWindow chose, when it chose one.
WindowHandle TX11BackEnd::CreateWindow(const TRect& bounds, const std::string& caption, WindowLayer layer) {
    if (const WindowHandle adopted = AdoptChosenWindow(); adopted != 0) return adopted;
    if (layer == WindowLayer::FullScreen && !FWatchingMonitors) {
        WatchMonitorChanges(RequireDisplay());
        FWatchingMonitors = true;
    }
    return CreateOwnWindow(bounds, caption, layer);
}

// The flush may read what the server sent, and a reply read on the way may
// have brought events along: those wait in Xlib's queue, not on the connection.
bool TX11BackEnd::Flush() {
    if (FPutsPending) {
        FPutsPending = false;
        XFlush(XConnection());
    }
    return TranslateQueued();
}

int TX11BackEnd::Descriptor() const { return XConnectionDescriptor(); }

short TX11BackEnd::PollEvents() const { return POLLIN; }

// Nothing comes by itself each frame: input is read as it comes.
int TX11BackEnd::ReadDelayMs() const { return 0; }

void TX11BackEnd::ReadEvents(short revents) {
    if (revents == 0) return;
    XEventsQueued(XConnection(), QueuedAfterReading);
    TranslateQueued();
}

void TX11BackEnd::AddWindow(unsigned long xwindow, WindowHandle handle) { FHandles[xwindow] = handle; }

void TX11BackEnd::RemoveWindow(unsigned long xwindow) { FHandles.erase(xwindow); }

void TX11BackEnd::NotifyMonitorsChanged() {
    for (const auto& [xwindow, handle] : FHandles)
        if (TWindow* window = Windows().Find(handle)) static_cast<TX11Window*>(window)->MonitorsChanged();
}

bool TX11BackEnd::TranslateQueued() {
    if (XConnectionDescriptor() < 0) return false;
    Display* display = XConnection();
    bool translated = false;
    while (XEventsQueued(display, QueuedAlready) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        translated = true;
        if (FWatchingMonitors && IsMonitorChange(*display, event)) {
            NotifyMonitorsChanged();
            continue;
        }
        const auto known = FHandles.find(event.xany.window);
        if (known == FHandles.end()) continue;
        // Only X11 windows are known by an X id.
        if (TWindow* window = Windows().Find(known->second)) static_cast<TX11Window*>(window)->Translate(event);
    }
    return translated;
}

// Never destroyed, as the windows it knows are not (window_registry.h).
TX11BackEnd& X11BackEnd() {
    static auto* backEnd = new TX11BackEnd;
    return *backEnd;
}

}  // namespace x11

}  // namespace platform
