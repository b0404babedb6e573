/*
 * Keeps one flag for the whole run and, only when it changes, switches the timers and the sound
 * together.
 */
#include "platform/linux/core/sleep.h"

#include "platform/linux/core/events.h"
#include "platform/linux/system/sound.h"

namespace platform {
namespace {

bool& AsleepState() {
    static bool asleep = false;
    return asleep;
}

}  // namespace

void SetWindowsSeen(bool seen) {
    // Back ends may repeat the same answer freely.
    if (AsleepState() == !seen) return;
    AsleepState() = !seen;
    EventQueue().HoldTimers(!seen);
    SetSoundAsleep(!seen);
}

bool Asleep() { return AsleepState(); }

}  // namespace platform
