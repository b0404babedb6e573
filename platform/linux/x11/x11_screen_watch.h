#pragma once

// Whether the X server shows the screen at all: its own screen saver
// (MIT-SCREEN-SAVER) blanks it, DPMS powers the monitors down. Includes
// Xlib: include it after our other headers, whose names its macros (None)
// would clash with.

#include <X11/Xlib.h>

#include <cstdint>

namespace platform::x11 {

class TScreenWatch {
public:
    // Asks the server to tell when its screen saver comes on or goes, and
    // finds out whether it has DPMS.
    explicit TScreenWatch(Display& display);

    // Takes the server's screen-saver notice; false for any other event.
    bool Take(const XEvent& event);
    // Reads DPMS when a second has passed since the last reading: it costs a
    // round trip, and no event tells of it.
    void LookAtMonitors(uint64_t now);
    // Milliseconds until the next reading is due; -1 without DPMS.
    int LookAgainInMs(uint64_t now) const;

    bool ScreenShown() const { return !FSaverOn && !FMonitorsOff; }

private:
    Display& FDisplay;
    int FSaverEventBase = -1;  // -1: the server has no MIT-SCREEN-SAVER
    bool FSaverOn = false;
    bool FHasDpms = false;
    bool FMonitorsOff = false;
    uint64_t FNextDpmsLook = 0;
};

}  // namespace platform::x11
