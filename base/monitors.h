#pragma once

// The monitors a full-screen saver covers, as the display reports them.

#include <cstddef>
#include <optional>
#include <vector>

#include "base/types.h"

struct TMonitor {
    TRect Bounds;  // in the desktop's coordinates; the primary need not lie at 0,0
    friend bool operator==(const TMonitor&, const TMonitor&) = default;
};

// The monitors to cover, the primary first: the one the display names primary,
// else the one at 0,0, else the first listed. Monitors that mirror the same
// area count once, and empty ones not at all. reportedPrimary indexes listed.
std::vector<TMonitor> ArrangeMonitors(const std::vector<TRect>& listed, std::optional<size_t> reportedPrimary);
