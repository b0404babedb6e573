/*
 * Follows two causes of a dark screen in two ways: the saver's state arrives as events through
 * Take, while the monitors' power level is polled by LookAtMonitors. LookAgainInMs tells the
 * caller how long it can wait before the next poll, so both need times from the same millisecond
 * clock.
 */
#include "platform/linux/core/unseen_rules.h"
// Xlib last: its macros (None) would clash with the names above.
#include "platform/linux/x11/x11_screen_watch.h"

#include <X11/extensions/dpms.h>
#include <X11/extensions/scrnsaver.h>

namespace platform::x11 {
namespace {

constexpr uint64_t kDpmsLookMs = 1000;

}  // namespace

TScreenWatch::TScreenWatch(Display& display) : FDisplay(display) {
    int eventBase = 0, errorBase = 0;
    if (XScreenSaverQueryExtension(&display, &eventBase, &errorBase)) {
        FSaverEventBase = eventBase;
        // Selected before the state is queried, so a change in between still arrives as an event.
        XScreenSaverSelectInput(&display, DefaultRootWindow(&display), ScreenSaverNotifyMask);
        // It may be on already: a saver started by the server's own idle time.
        if (XScreenSaverInfo* info = XScreenSaverAllocInfo()) {
            if (XScreenSaverQueryInfo(&display, DefaultRootWindow(&display), info))
                FSaverOn = info->state == ScreenSaverOn;
            XFree(info);
        }
    }
    FHasDpms = DPMSQueryExtension(&display, &eventBase, &errorBase) && DPMSCapable(&display);
}

bool TScreenWatch::Take(const XEvent& event) {
    if (FSaverEventBase < 0 || event.type != FSaverEventBase + ScreenSaverNotify) return false;
    // A cycle notice counts as on too.
    FSaverOn = reinterpret_cast<const XScreenSaverNotifyEvent&>(event).state != ScreenSaverOff;
    return true;
}

void TScreenWatch::LookAtMonitors(uint64_t now) {
    // The first call reads at once; after a reading at 5000 the next comes at 6000.
    if (!FHasDpms || now < FNextDpmsLook) return;
    FNextDpmsLook = now + kDpmsLookMs;
    TDpmsState dpms;
    dpms.Present = true;
    CARD16 level = DPMSModeOn;
    BOOL enabled = False;
    if (DPMSInfo(&FDisplay, &level, &enabled)) {
        dpms.Enabled = enabled != False;
        dpms.PowerLevel = level;
    }
    FMonitorsOff = MonitorsOff(dpms);
}

int TScreenWatch::LookAgainInMs(uint64_t now) const {
    if (!FHasDpms) return -1;
    // Compared first, as the unsigned difference would wrap once the reading is overdue.
    return FNextDpmsLook > now ? static_cast<int>(FNextDpmsLook - now) : 0;
}

}  // namespace platform::x11
