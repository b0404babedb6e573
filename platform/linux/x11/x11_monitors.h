#pragma once

// The monitors of the X screen, and word of any change to them.

#include <optional>
#include <vector>

#include "base/monitors.h"

struct _XDisplay;
union _XEvent;

namespace platform::x11 {

// RandR 1.5's monitors, else Xinerama's screens, else the whole screen; the
// primary first (ArrangeMonitors).
std::vector<TMonitor> ListMonitors(_XDisplay& display);

// The index window managers know the monitor by (Xinerama's); nothing when
// no monitor has exactly those bounds.
std::optional<int> XineramaIndexOf(_XDisplay& display, const TRect& bounds);

// From now on the server reports every change of the screen's monitors, and
// IsMonitorChange recognises it.
void WatchMonitorChanges(_XDisplay& display);
bool IsMonitorChange(_XDisplay& display, const _XEvent& event);

}  // namespace platform::x11
