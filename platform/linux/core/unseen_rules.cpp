/*
 * Judges visibility from the times and power state passed in, and keeps nothing between calls.
 * Both frame questions rest on the same newest asking, so they agree on the moment.
 */
#include "platform/linux/core/unseen_rules.h"

#include <algorithm>

namespace platform {
namespace {

// The newest asking; none when a surface waits for no frame, or there is none.
std::optional<uint64_t> NewestAsking(std::span<const std::optional<uint64_t>> askedAt) {
    if (askedAt.empty()) return std::nullopt;
    uint64_t newest = 0;
    for (const std::optional<uint64_t>& asked : askedAt) {
        if (!asked) return std::nullopt;
        // Counting from the newest asking means every surface has waited the full time.
        newest = std::max(newest, *asked);
    }
    return newest;
}

}  // namespace

bool FramesUnseen(std::span<const std::optional<uint64_t>> askedAt, uint64_t now) {
    const std::optional<uint64_t> newest = NewestAsking(askedAt);
    return newest && now >= *newest + kFramesUnseenAfterMs;
}

int FramesUnseenInMs(std::span<const std::optional<uint64_t>> askedAt, uint64_t now) {
    const std::optional<uint64_t> newest = NewestAsking(askedAt);
    if (!newest) return -1;
    // An asking at 1000 is due at 1500: at 1200 the answer is 300, from 1500 on it is 0.
    const uint64_t due = *newest + kFramesUnseenAfterMs;
    return due > now ? static_cast<int>(due - now) : 0;
}

bool MonitorsOff(const TDpmsState& dpms) { return dpms.Present && dpms.Enabled && dpms.PowerLevel != 0; }

}  // namespace platform
