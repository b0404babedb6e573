#pragma once

// Whether the saver's windows can be seen, by what each display says of
// them: the rules alone, over the state as read. The reading is the back
// ends' (wayland/, x11/), the sleeping sleep.h's.

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// A Wayland compositor asks a surface for its next frame only while the
// surface can be seen. A frame at 60 Hz is 16 ms and a busy compositor's may
// be a few late; none for half a second, on every surface, is a hidden one (a
// lock screen or a fullscreen window over it, an output off), and the wake-ups
// it saves start soon enough to matter.
inline constexpr uint64_t kFramesUnseenAfterMs = 500;

// Each surface's frame callback outstanding since then (milliseconds), none
// when it has none: every surface waits, and has waited long enough.
bool FramesUnseen(std::span<const std::optional<uint64_t>> askedAt, uint64_t now);
// Milliseconds until FramesUnseen may turn true with nothing new coming; -1
// when it cannot (a surface waits for no frame).
int FramesUnseenInMs(std::span<const std::optional<uint64_t>> askedAt, uint64_t now);

// X11's DPMS as the display reports it: whether it has the extension, and
// DPMSInfo's state and power level (DPMSModeOn is 0; standby, suspend and
// off are all dark monitors).
struct TDpmsState {
    bool Present = false;
    bool Enabled = false;
    uint16_t PowerLevel = 0;
};

bool MonitorsOff(const TDpmsState& dpms);

}  // namespace platform
