/*
 * Asks the X server for its monitors afresh on each call and keeps no list between calls.
 * RandRMonitors and XineramaMonitors both fill a TListed, so ListMonitors can go from one to the
 * other simply because the first came back empty. WatchMonitorChanges selects the RandR events
 * that IsMonitorChange later picks out of the event stream.
 */
#include "platform/linux/x11/x11_monitors.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xinerama.h>
#include <X11/extensions/Xrandr.h>

#include <optional>

namespace platform::x11 {
namespace {

struct TListed {
    std::vector<TRect> Bounds;
    // An index into Bounds, empty when no monitor is marked primary; Xinerama's list leaves it
    // empty.
    std::optional<size_t> Primary;
};

// XRRGetMonitors needs version 1.5: 1.4 fails here, 1.5 and 2.0 pass.
bool HasRandR15(Display& display) {
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    return XRRQueryExtension(&display, &eventBase, &errorBase) && XRRQueryVersion(&display, &major, &minor) &&
           (major > 1 || (major == 1 && minor >= 5));
}

TListed RandRMonitors(Display& display) {
    TListed listed;
    int count = 0;
    // True asks for the active monitors only.
    XRRMonitorInfo* monitors = XRRGetMonitors(&display, DefaultRootWindow(&display), True, &count);
    for (int i = 0; i < count; ++i) {
        const XRRMonitorInfo& m = monitors[i];
        // Taken before the push, the size is this monitor's own index: 2 for the third.
        if (m.primary) listed.Primary = listed.Bounds.size();
        listed.Bounds.push_back(Bounds(m.x, m.y, m.width, m.height));
    }
    if (monitors != nullptr) XRRFreeMonitors(monitors);
    return listed;
}

TListed XineramaMonitors(Display& display) {
    TListed listed;
    int eventBase = 0, errorBase = 0, count = 0;
    if (!XineramaQueryExtension(&display, &eventBase, &errorBase) || !XineramaIsActive(&display)) return listed;
    XineramaScreenInfo* screens = XineramaQueryScreens(&display, &count);
    for (int i = 0; i < count; ++i)
        listed.Bounds.push_back(Bounds(screens[i].x_org, screens[i].y_org, screens[i].width, screens[i].height));
    if (screens != nullptr) XFree(screens);
    return listed;
}

}  // namespace

std::vector<TMonitor> ListMonitors(Display& display) {
    TListed listed = HasRandR15(display) ? RandRMonitors(display) : TListed{};
    // Also reached when RandR is new enough but lists no monitor.
    if (listed.Bounds.empty()) listed = XineramaMonitors(display);
    std::vector<TMonitor> monitors = ArrangeMonitors(listed.Bounds, listed.Primary);
    if (monitors.empty()) {
        const int screen = DefaultScreen(&display);
        monitors.push_back({Bounds(0, 0, DisplayWidth(&display, screen), DisplayHeight(&display, screen))});
    }
    return monitors;
}

// Where several screens share the same bounds, the lowest index wins.
std::optional<int> XineramaIndexOf(Display& display, const TRect& bounds) {
    const std::vector<TRect> screens = XineramaMonitors(display).Bounds;
    for (size_t i = 0; i < screens.size(); ++i)
        if (screens[i] == bounds) return static_cast<int>(i);
    return std::nullopt;
}

void WatchMonitorChanges(Display& display) {
    int eventBase = 0, errorBase = 0;
    if (XRRQueryExtension(&display, &eventBase, &errorBase))
        XRRSelectInput(&display, DefaultRootWindow(&display),
                       RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
}

// The server assigns event numbers from the extension's base. RRNotify is the one type that
// carries both the crtc and the output changes.
bool IsMonitorChange(Display& display, const XEvent& event) {
    int eventBase = 0, errorBase = 0;
    return XRRQueryExtension(&display, &eventBase, &errorBase) &&
           (event.type == eventBase + RRScreenChangeNotify || event.type == eventBase + RRNotify);
}

}  // namespace platform::x11
