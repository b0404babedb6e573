// The X11 display back end: the screen, the bell, the saver's windows and the
// display's events on their way to them.

#include "platform/linux/x11/x11_back_end.h"

#include <poll.h>

#include "platform/linux/core/events.h"
#include "platform/linux/core/sleep.h"
#include "platform/linux/x11/x11_display.h"
#include "platform/linux/x11/x11_foreign_window.h"
#include "platform/linux/x11/x11_monitors.h"
#include "platform/linux/x11/own_window.h"
#include "platform/linux/x11/x11_window.h"
// Xlib last: its macros (None) would clash with the names above.
#include "platform/linux/x11/x11_screen_watch.h"


namespace platform::x11 {

TX11BackEnd::TX11BackEnd() = default;

TX11BackEnd::~TX11BackEnd() = default;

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
    if (FScreen == nullptr) FScreen = std::make_unique<TScreenWatch>(RequireDisplay());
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
    FlushIfAsked();
    return TranslateQueued();
}

int TX11BackEnd::Descriptor() const { return XConnectionDescriptor(); }

short TX11BackEnd::PollEvents() const { return POLLIN; }

// Nothing comes by itself each frame: input is read as it comes.
int TX11BackEnd::ReadDelayMs() const { return 0; }

void TX11BackEnd::ReadEvents(short revents) {
    if (revents != 0) {
        XEventsQueued(XConnection(), QueuedAfterReading);
        TranslateQueued();
    }
    JudgeSeen();
}

int TX11BackEnd::LookAgainInMs() const { return FScreen != nullptr ? FScreen->LookAgainInMs(QueueTicks()) : -1; }

void TX11BackEnd::JudgeSeen() {
    if (FScreen == nullptr) return;
    FScreen->LookAtMonitors(QueueTicks());
    SetWindowsSeen(FScreen->ScreenShown() && !EveryX11WindowObscured());
}

void TX11BackEnd::NotifyMonitorsChanged() {
    for (TX11Window* window : KnownX11Windows()) window->MonitorsChanged();
}

bool TX11BackEnd::TranslateQueued() {
    if (XConnectionDescriptor() < 0) return false;
    Display* display = XConnection();
    bool translated = false;
    while (XEventsQueued(display, QueuedAlready) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        translated = true;
        if (FScreen != nullptr && FScreen->Take(event)) continue;
        if (event.type == VisibilityNotify) {
            if (TX11Window* window = X11WindowKnownAs(event.xvisibility.window))
                window->SetObscured(event.xvisibility.state == VisibilityFullyObscured);
            continue;
        }
        if (FWatchingMonitors && IsMonitorChange(*display, event)) {
            NotifyMonitorsChanged();
            continue;
        }
        if (TX11Window* window = X11WindowKnownAs(event.xany.window)) window->Translate(event);
    }
    return translated;
}

// Never destroyed, as the windows it knows are not (core/window_registry.h).
TX11BackEnd& X11BackEnd() {
    static auto* backEnd = new TX11BackEnd;
    return *backEnd;
}

}  // namespace platform::x11
